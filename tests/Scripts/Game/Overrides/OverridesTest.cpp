/*
 * Follows the overrides from lookup by key through saving to JSON and loading again. Records are
 * changed in place through the pointers that the getters return, and reach the stored preferences
 * only with Save. Loading is forgiving about single outdated values, but drops the whole tree when
 * its structure cannot be read.
 */
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "tests/Scripts/GameModeFixture.h"

#include <set>

namespace Ravelmor
{

namespace
{

using OverridesTest = GameModeFixture;
using testing::HasSubstr;

TEST_F(OverridesTest, EveryAlienKeyHasARecordOfItsOwnAndOtherKeysHaveNone)
{
    Boot();
    Overrides& overrides = *game->Overrides;
    // Starts with a null pointer, so that an insert succeeds only for a record that is neither
    // missing nor shared with an earlier key.
    std::set<const AlienOverrides*> records{nullptr};
    for (int type = 0; type < 14; ++type)
    {
        const auto key = AlienTypeEnumConverter::ToString(static_cast<AlienTypeEnum>(type));
        EXPECT_TRUE(records.insert(overrides.GetAlienOverrides(key.value())).second) << *key;
    }
    // Keys are case-sensitive: "basic" has a record, "Basic" does not.
    EXPECT_EQ(overrides.GetAlienOverrides("Basic"), nullptr);
    EXPECT_EQ(overrides.GetBulletOverrides("area"), nullptr);
    EXPECT_EQ(overrides.GetWeaponOverrides("areaGun"), nullptr);
    EXPECT_EQ(overrides.GetWaveOverrides("unknown", false), nullptr);
}

TEST_F(OverridesTest, TheStoredFormNamesEveryMemberAndIsReadBack)
{
    Boot();
    EXPECT_TRUE(game->Overrides->IsLoaded());
    EXPECT_EQ(Stored(PrefsKeys::ValuesOverrides), std::nullopt);

    game->Overrides->GetAlienOverrides("basicBuffed")->Health = 2.5F;
    // The shield durations are reached through an interface of the boss record; the reference cast
    // throws if the record does not implement it.
    dynamic_cast<IShieldDurationOverrides&>(*game->Overrides->GetAlienOverrides("boss04")).ShieldOnDuration.Max = 1.5F;
    game->Overrides->GetBulletOverrides("laser2")->Damage = 0.5F;
    game->Overrides->GetWeaponOverrides("laserGun2")->ShakeMagnitude = 3.5F;
    *game->Overrides->GetWaveOverrides("swarm", true) = {{AlienTypeEnum::Exploder}, {"left"}, 4};
    game->Overrides->Save();

    const std::string saved = Stored(PrefsKeys::ValuesOverrides).value();
    EXPECT_EQ(Stored(PrefsKeys::ValuesOverridesVersion), R"("Version 1.0.0.0")");
    // Members without a value are written as null, and "basicBuffed" is nested under "Buffed".
    // Enum values are stored as numbers, so Exploder appears as 10.
    EXPECT_THAT(saved, HasSubstr(R"("Buffed":{"Health":2.5,"Speed":null})"));
    EXPECT_THAT(saved, HasSubstr(R"("Max":1.5)"));
    EXPECT_THAT(saved, HasSubstr(R"("Laser2Bullet":{"Damage":0.5})"));
    EXPECT_THAT(saved, HasSubstr(R"("swarm":{"AlienTypes":[10],"SpawnAreas":["left"],"SpawnCount":4})"));
    EXPECT_THAT(saved, HasSubstr(R"("Hard":{)"));

    Boot();
    // Saving right after loading has to give the same text, which shows that nothing is lost or
    // reordered on the way.
    game->Overrides->Save();
    EXPECT_EQ(Stored(PrefsKeys::ValuesOverrides), saved);
}

TEST_F(OverridesTest, LoadingDropsWhatNoLongerExistsAndTakesNullForAbsent)
{
    const std::string text = R"({"Aliens":{"Basic":null,"Boss03":{"TimeToAttack":null,"Speed":9}},"Bullets":null,
        "Waves":{"void":null,"swarm":{"AlienTypes":[99,3,-1],"SpawnAreas":["right","gone","left"]}}})";
    Store(PrefsKeys::ValuesOverrides, text);
    Boot();

    const RandowWaveOverrides& swarm = *game->Overrides->GetWaveOverrides("swarm", false);
    // Unknown areas and types are left out one by one and the rest keeps its order: of 99, 3 and
    // -1 only 3 remains.
    EXPECT_THAT(swarm.SpawnAreas, testing::ElementsAre("right", "left"));
    EXPECT_THAT(swarm.AlienTypes, testing::ElementsAre(AlienTypeEnum::SpiralMovement));
    EXPECT_EQ(game->Overrides->GetWaveOverrides("void", false), nullptr);
    EXPECT_EQ(game->Overrides->GetAlienOverrides("boss03")->Speed, 9);
    // The clean-up happens in memory only; the stored text stays as it was until something saves.
    EXPECT_EQ(Stored(PrefsKeys::ValuesOverrides), text);
}

TEST_F(OverridesTest, AnUnreadableTreeLeavesNothingHalfRead)
{
    // "Aliens" is well formed and comes before the faulty "Waves", so its health of 3 must not be
    // left behind when reading fails.
    Store(PrefsKeys::ValuesOverrides, R"({"Aliens":{"Basic":{"Health":3}},"Waves":5})");
    Boot();
    EXPECT_EQ(TakeLogged(LogType::Exception), 1);
    EXPECT_TRUE(game->Overrides->IsLoaded());
    EXPECT_EQ(game->Overrides->GetAlienOverrides("basic")->Health, std::nullopt);
}

} // namespace

} // namespace Ravelmor
