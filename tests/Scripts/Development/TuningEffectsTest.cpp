/*
 * Enters tuning commands in the development console and then measures in a running game whether
 * aliens, bosses, weapons, waves, positions and difficulty follow them. A select line picks the
 * target, and the value lines after it apply to that pick until the next select of its sort. The
 * first fixture compares the results with exact numbers, restarting beforehand where stored values
 * are to be measured. The second enters extreme numbers and plays several rounds, checking that
 * the alien count stays bounded and that no health or horizontal position becomes NaN.
 */
#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Game/Alien/AI/Boss01FSM.h"
#include "Scripts/Game/Alien/AI/Boss03FSM.h"
#include "Scripts/Game/Alien/AI/IntervalTimerActivity.h"
#include "Scripts/Game/Alien/AI/ShieldCycleBossFSM.h"
#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Overrides/ValuesOverrides.h"
#include "Scripts/Game/Shield/Shield.h"
#include "Scripts/Game/SpawnArea/SpawnArea.h"
#include "Scripts/Utility/DevTools.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Camera.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/Storage/Archive.h"
#include "tests/Scripts/Development/DevelopmentTest.h"

#include <fmt/format.h>

namespace Ravelmor
{

namespace
{

class TuningEffectsTest : public DevelopmentTest
{
protected:
    /// What is checked afterwards has thus been through the store.
    void TuneAndRestart(const std::vector<std::string>& lines)
    {
        Tune(lines);
        Restart();
    }

    static Vector2 PlaceOf(std::string_view area)
    {
        return CurrentGame().GamePositions->FindSpawnArea(area)->Owner().Position();
    }
};

TEST_F(TuningEffectsTest, HealthSpeedAndShieldsReachTheirOwnKindOnly)
{
    // The untuned health is copied as a plain number before any tuning, because the game it comes
    // from is abandoned. The last check uses it to show that a kind without a command keeps its
    // value.
    StartEmptySky();
    const float untunedHealth = Spawn(AlienTypeEnum::PartiallyShielded, Sky).Health();
    AbandonGame();

    TuneAndRestart({"select fullyShielded", "hp 55", "speed 400", "shield 66", "select boss01", "hp 5", "shield 7"});
    StartEmptySky();

    const Alien& shielded = Spawn(AlienTypeEnum::FullyShielded, {360, 1200}, /*holdStill=*/false);
    EXPECT_EQ(shielded.Health(), 55);
    EXPECT_NEAR(shielded.Speed(), 400, shielded.SpeedDelta);
    EXPECT_EQ(shielded.Shields.at(0)->Health(), 66);

    const Alien& boss = Spawn(AlienTypeEnum::Boss01, Sky);
    EXPECT_EQ(boss.Health(), 5);
    EXPECT_EQ(boss.Shields.back()->Health(), 7);
    EXPECT_EQ(Spawn(AlienTypeEnum::PartiallyShielded, Sky).Health(), untunedHealth);
}

TEST_F(TuningEffectsTest, AResetGivesAPooledAlienItsAuthoredHealthBack)
{
    StartEmptySky();
    // Health is read right after the spawn, before the key press and the second of play, so it is
    // the value the alien starts its life with.
    const auto healthOfNext = [&] {
        const float health = Spawn(AlienTypeEnum::BasicBuffed, Sky).Health();
        PressKeys("z");
        RunFor(1);
        return health;
    };
    const float authored = healthOfNext();
    Tune({"select basicBuffed", "hp 90"});
    // Repeated lives check that the tuned health also holds for reused aliens, not just for the
    // first one spawned.
    for (int life = 0; life < 12; ++life)
        EXPECT_EQ(healthOfNext(), 90);
    // The selection is still basicBuffed from the Tune call, so the reset needs no select of its
    // own.
    Enter("hp reset");
    EXPECT_EQ(healthOfNext(), authored);
}

TEST_F(TuningEffectsTest, BossTimingsAndBatchesReachTheirMachines)
{
    TuneAndRestart({"select boss01", "spawnalienscount 9", "spawnaliensmininterval 21", "spawnaliensmaxinterval 22",
                    "select boss02", "spawnalienscount 0", "shielddurationon min 1.5 max 1.5",
                    "shielddurationoff min 0.5 max 0.5", "select boss03", "attackdamage 13",
                    "timetoattack min 31 max 32"});
    StartEmptySky();

    const Alien& second = Spawn(AlienTypeEnum::Boss02, Sky);
    EXPECT_EQ(second.Owner().FindInChildren<ShieldCycleBossFSM>()->SpawnAlienBatchActivity->SpawnData.TotalCount, 0);
    // The shield is on for 1.5 seconds and off for 0.5. With the first look about 1.0 second into
    // the on phase, the next ones fall at 1.7 (off) and 2.4 (on again).
    for (const bool isShielded : {true, false, true})
    {
        EXPECT_EQ(second.Shields.at(0)->IsTurnedOn(), isShielded);
        RunFor(0.7);
    }

    const auto& first = *Spawn(AlienTypeEnum::Boss01, Sky).Owner().FindInChildren<Boss01FSM>();
    EXPECT_EQ(first.SpawnAliensOnShieldDiedActivity.back()->SpawnData.TotalCount, 9);
    EXPECT_NEAR(first.SpawnAliensActivity->Interval(), 21.5, 0.5);

    const auto& third = *Spawn(AlienTypeEnum::Boss03, Sky).Owner().FindInChildren<Boss03FSM>();
    EXPECT_EQ(third.AttackDamage, 13);
    // The timer has been running since the spawn, so the accepted span of 29.9 to 31.1 lies lower
    // than the tuned 31 to 32.
    EXPECT_NEAR(third.TimeToAttackActivity->RemainingTime(), 30.5, 0.6);
}

TEST_F(TuningEffectsTest, DamageChargingTimeAndShakeReachTheWeapons)
{
    // Three different damages tell the hits apart in the target's health: 100 - 7 = 93 after the
    // laser, 73 after the charged shot and 43 after the death wave.
    TuneAndRestart({"select basicBuffed", "hp 100", "selectbullet laser", "damage 7", "selectbullet laser2",
                    "damage 20", "selectbullet deathWave", "damage 30", "selectweapon deathWave", "chargingtime 2",
                    "selectweapon laserGun2", "chargingtime 0.2", "shakemagnitude 300"});
    StartEmptySky();
    const Alien& target = Spawn(AlienTypeEnum::BasicBuffed, Sky);
    Shoot(Sky);
    EXPECT_EQ(target.Health(), 93);

    Enter("allwpn");
    const Vector3 rest = Camera::Main()->Owner().Position();
    ShootCharged(Sky);
    EXPECT_EQ(target.Health(), 73);
    // A shaking camera can be close to its resting place in any single frame, so the widest
    // distance over ten frames is what counts.
    float widestSwing = 0;
    for (int frame = 0; frame < 10; ++frame, Step())
        widestSwing = std::max(widestSwing, PlanarDistance(Camera::Main()->Owner().Position(), rest));
    EXPECT_GT(widestSwing, 50);

    // The first attempt comes before the meter is full and must be refused. A further 1.6 seconds
    // must be enough for the tuned charging time of 2.
    EXPECT_FALSE(Roster().DeathWave->Fire());
    RunFor(1.6);
    EXPECT_TRUE(Roster().DeathWave->Fire());
    RunFor(3);
    EXPECT_EQ(target.Health(), 43);
}

TEST_F(TuningEffectsTest, AWaveSpawnsWhatAndWhereItIsTold)
{
    TuneAndRestart({"selectstage 0", "selectwave 0", "wavealientypes add exploder", "wavespawnpoints add leftSide",
                    "wavespawnalienscount 7", "selectspawnpoint leftSide", "pos 200 -300", "select exploder",
                    "speed 0"});
    StartNewGame();
    std::vector<Vector2> places;
    // Positions are noted in the spawn event itself. The subscription needs a running level, so it
    // comes after the start of the game.
    CurrentLevel().AlienSpawner().OnAlienSpawned.Subscribe([&](Alien& alien) {
        EXPECT_EQ(alien.AlienType(), AlienTypeEnum::Exploder);
        places.emplace_back(alien.Owner().Position());
    });
    RunUntil([] { return CurrentLevel().Stage()->CurrentWave()->IsSpawned(); });

    const float scale = Difficulty().WaveSpawnCountMultiplier;
    // The cast drops the fraction: a multiplier of 1.5 would give 10.5 and thus 10 aliens.
    EXPECT_EQ(std::ssize(CurrentLevel().Aliens()), static_cast<int>(7 * scale));
    // Each also passes on an empty list, so the emptiness check proves that a spawn was seen at
    // all. The tuned y counts down from the top of the view: 1280 - 300 = 980.
    EXPECT_THAT(places, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(Vector2(200, 980))));
}

TEST_F(TuningEffectsTest, APositionMovesAtOnceDuringARunAndComesBack)
{
    StartNewGame();
    const Vector2 authored = PlaceOf("centerTop");
    // The offset is added to the area's own anchor, here the middle of the top edge: 360 + 10 =
    // 370 and 1280 - 500 = 780.
    Tune({"selectspawnpoint centerTop", "pos 10 -500"});
    EXPECT_EQ(PlaceOf("centerTop"), Vector2(370, 780));
    Enter("pos reset");
    EXPECT_EQ(PlaceOf("centerTop"), authored);
}

TEST_F(TuningEffectsTest, TheDifficultyScalesSplitsAndBatches)
{
    // One point of health against one point of damage makes a single laser hit split the splitter.
    TuneAndRestart({"selectdifficultysettings medium", "aliensplittedcount 6", "bossspawnrate 4", "select boss01",
                    "spawnalienscount 5", "select splitter", "hp 1", "selectbullet laser", "damage 1"});
    StartEmptySky();
    Spawn(AlienTypeEnum::Splitter, Sky);
    Shoot(Sky);
    RunFor(0.5);
    EXPECT_EQ(CurrentLevel().Aliens().size(), 6);

    const Alien& boss = Spawn(AlienTypeEnum::Boss01, Sky);
    Kill(*boss.Shields.at(0));
    RunFor(0.5);
    // Six splits are still alive, the boss adds one, and the death of its shield brings a batch of
    // 5 four times over: 6 + 1 + 20 = 27.
    EXPECT_EQ(CurrentLevel().Aliens().size(), 6 + 1 + 4 * 5);
}

TEST_F(TuningEffectsTest, TheProductionBuildHasNoToolsButAppliesStoredOverrides)
{
    BootToMenu(Content::Edition::Production);
    // This edition refuses console commands, so the override is written straight to the prefs. It
    // must be there before the second boot, after which the boss is measured.
    ValuesOverrides overrides;
    overrides.Aliens.Boss01.Health = 5;
    GamePrefs::Write(PrefsKeys::ValuesOverrides, overrides);

    BootToMenu(Content::Edition::Production);
    EXPECT_EQ(FindWidget("Console"), nullptr);
    EXPECT_EQ(FindInScenes<DevTools>(Search::IncludeInactive), nullptr);
    for (const char* line : {"help", "hp 1", "allwpn", " "})
        EXPECT_EQ(Enter(line), "Command not found.") << line;

    StartEmptySky();
    // The checks below look for traces of these keys: an open console, a changed time scale,
    // spawned aliens, a lost homeworld or a debug overlay.
    PressKeys("`9q1vp");
    EXPECT_FALSE(Console().IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(CurrentLevel().Aliens(), testing::IsEmpty());
    EXPECT_TRUE(Homeworld().IsLiving());
    EXPECT_EQ(FindWidget("DebugOverlay"), nullptr);
    EXPECT_EQ(Spawn(AlienTypeEnum::Boss01, Sky).Health(), 5);
}

/// One value for every number that is no count, and one for every count.
struct WildValues
{
    // Both are text because they are pasted into console lines, which also keeps the exact
    // spelling of the number.
    std::string number;
    std::string count;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter, which
// would otherwise appear as raw bytes.
void PrintTo(const WildValues& values, std::ostream* stream)
{
    *stream << values.number << " and " << values.count;
}

class WildTuningTest : public TuningEffectsTest, public testing::WithParamInterface<WildValues>
{
protected:
    /// Enters the lines with "{0}" as the number and "{1}" as the count.
    static void TuneWildly(const std::vector<std::string>& lines)
    {
        // The pattern is known only at run time, hence fmt::runtime. Unused arguments are ignored,
        // so a line without placeholders passes unchanged, while "hp {0}" becomes "hp -1" for the
        // second parameter.
        for (const std::string& line : lines)
            Tune({fmt::format(fmt::runtime(line), GetParam().number, GetParam().count)});
    }

    // Uses fatal assertions, which leave this function but not its caller, so tests call it as
    // their last step.
    void PlayEveryKindAndWeapon()
    {
        StartNewGame();
        Enter("allwpn");
        PressKeys("qwertyu1234");
        CurrentLevel().AlienSpawner().SpawnAlien(AlienTypeEnum::Splitter, Sky);
        for (int round = 0; round < 6; ++round)
        {
            // Held for a fixed time, since a wild meter may never fill.
            InputDriver::TouchDown(Sky - Vector2(150, 0));
            Step();
            // Even rounds release the touch after a single step, odd rounds hold it for one more
            // second.
            RunFor(round % 2);
            InputDriver::TouchUp(Sky + Vector2(150, 0));
            Step(2);
            Shoot(PlaceOf("centerTop"));
            // The result is ignored, since a wild charging time may leave the weapon unready.
            Roster().DeathWave->Fire();
            RunFor(0.5);
            ASSERT_LE(CurrentLevel().Aliens().size(), 2 * Alien::MaxSpawnedAtOnce + 100);
            // A sum is NaN as soon as one of its parts is, so one check covers both position and
            // health.
            for (const Ref<Alien>& alien : CurrentLevel().Aliens())
                ASSERT_FALSE(std::isnan(alien->Owner().Position().x + alien->Health())) << alien->Name();
        }
    }
};

TEST_P(WildTuningTest, AliensSurviveIt)
{
    // The key is filled in first; the other two lines keep their placeholders for TuneWildly.
    for (const auto& [type, key] : AlienTypeKeys)
        TuneWildly({fmt::format("select {}", key), "hp {0}", "speed {0}"});
    TuneWildly({"select fullyShielded", "shield {0}", "select boss01", "shield {0}"});
    PlayEveryKindAndWeapon();
}

TEST_P(WildTuningTest, BossesAndWavesSurviveIt)
{
    // The attack time gets a minimum but no maximum, so a huge value can ask for a range whose
    // ends are reversed.
    TuneWildly({"select boss01", "spawnalienscount {1}", "spawnaliensmininterval {0}", "spawnaliensmaxinterval {0}",
                "select boss03", "attackdamage {0}", "timetoattack min {0}", "selectdifficultysettings medium",
                "bossspawnrate {1}", "aliensplittedcount {1}", "selectstage 0", "selectwave 0",
                "wavespawnalienscount {1}"});
    for (const char* boss : {"select boss02", "select boss04"})
        TuneWildly({boss, "spawnalienscount {1}", "shielddurationon min {0} max {0}", "shielddurationoff max {0}"});
    PlayEveryKindAndWeapon();
}

TEST_P(WildTuningTest, WeaponsAndPositionsSurviveIt)
{
    for (const char* bullet : {"selectbullet laser", "selectbullet laser2", "selectbullet deathWave"})
        TuneWildly({bullet, "damage {0}"});
    for (const char* weapon : {"selectweapon deathWave", "selectweapon laserGun2"})
        TuneWildly({weapon, "chargingtime {0}", "shakemagnitude {0}"});
    TuneWildly({"selectspawnpoint duckLeft", "pos {0} {0}", "selectspawnpoint duckCenter", "pos 0 {0}"});
    PlayEveryKindAndWeapon();
}

// The values run from nearly the lowest to nearly the highest float, with 1e-38 as a tiny positive
// one, and the counts reach both ends of a 32-bit int. Five pairs and three tests make fifteen
// runs.
INSTANTIATE_TEST_SUITE_P(NegativeZeroAndHuge, WildTuningTest,
                         testing::Values(WildValues{"-3.4e38", "-2147483648"}, WildValues{"-1", "-1"},
                                         WildValues{"0", "0"}, WildValues{"1e-38", "2147483647"},
                                         WildValues{"3.4e38", "2147483647"}));

} // namespace

} // namespace Ravelmor
