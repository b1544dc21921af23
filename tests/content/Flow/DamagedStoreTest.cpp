/*
 * Checks that damage to any one stored value stops neither the boot nor the start of a run.
 * MakeSoundValues gives a good JSON text for each key, and DamagesTo turns one of them into a set
 * of bad ones. For each bad text the test fills a fresh store with sound values and that single
 * bad one, boots on it, compares the file on disk and plays a little. Reports that come from the
 * storage code are then removed from the log, and others stay in it. Everything runs for both
 * editions, of which Production encrypts its texts.
 */
#include "Scripts/Base/RavelmorLevelState.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "framework/Serialization/PrefsCipher.h"
#include "platform/Storage/Json.h"
#include "platform/Storage/Preferences.h"
#include "tests/content/Flow/FlowTest.h"

#include <map>
#include <regex>

namespace Ravelmor
{

namespace
{

using Content::Edition;
using TextsByName = std::map<std::string, std::string>;

// Replaces a fraction only where it stands alone as a JSON value, between the start, a colon,
// comma or bracket and the end or a closing sign. With "-7.5", [0.75,2] becomes [-7.5,2]. The
// character after the number is only looked at, so it can still introduce the next match. The
// group is written "$01" because "$1" followed by "3e38" could be read as group 13.
std::string WithFractions(const std::string& json, const std::string& replacement)
{
    static const std::regex Fraction(R"((^|[:,\[])\d+\.\d+(?=$|[,\]}]))");
    return std::regex_replace(json, Fraction, "$01" + replacement);
}

/// The JSON with every number in it replaced. One that holds no number is replaced as a whole.
std::string WithNumbers(const std::string& json, const std::string& integer, const std::string& fraction)
{
    // The 0 of 0.75 does not match, since a point follows it, so each pass leaves the other's
    // numbers alone.
    static const std::regex Integer(R"((^|[:,\[])\d+(?=$|[,\]}]))");
    const std::string changed = WithFractions(std::regex_replace(json, Integer, "$01" + integer), fraction);
    return changed != json ? changed : integer;
}

class DamagedStoreTest : public FlowTest, public testing::WithParamInterface<Edition>
{
protected:
    static constexpr int SavedStage = 2;
    // PlayALittle expects this score back after Continue, unless the score itself is the damaged
    // value.
    static constexpr int SavedScore = 4321;

    /// The JSON of every value that the game stores, none of them at its default, by key.
    TextsByName MakeSoundValues()
    {
        // The boot comes first because the overrides below take their names from the running
        // game's spawn points, stages and difficulties.
        Boot(GetParam());
        const std::vector weapons{WeaponTypeEnum::LaserGun2, WeaponTypeEnum::DeathWave, WeaponTypeEnum::ShockWave};
        RavelmorLevelState levelState;
        levelState.SetTime(12);

        TextsByName values;
        const auto add = [&](std::string_view name, const auto& value) {
            values[GamePrefs::KeyOf(name)] = Json::Write(value);
        };
        add(PrefsKeys::EffectsEnabled, false);
        add(PrefsKeys::MusicVolume, 0.75F);
        add(PrefsKeys::DifficultySelected, 2);
        add(PrefsKeys::TutorialHand, true);
        add(PrefsKeys::SavedStageId, SavedStage);
        add(PrefsKeys::SavedScore, SavedScore);
        add(PrefsKeys::Weapons, weapons);
        add(PrefsKeys::FiredWeapons, weapons);
        add(PrefsKeys::LeaderboardEntries, std::vector<Leaderboard::LeaderboardDTO>{{"Ann", 900}, {"Bo", 80}});
        add(PrefsKeys::ValuesOverridesVersion, std::string(Overrides::Version::Version1000));
        add(PrefsKeys::ValuesOverrides, OverridesOfEverything());
        // The level state has a key built from its type and not one from KeyOf, so it cannot go
        // through add.
        values[GamePrefs::Storage().GetTypePrefixedKey("LevelState", levelState)] = Json::Write(levelState);

        // The list of keys is a stored value too. It is built after the others so that it names
        // them all, and then itself, and it gets damaged in its turn like the rest.
        std::vector<std::string> keys;
        for (const auto& [key, json] : values)
            keys.push_back(key);
        keys.emplace_back(PrefsStorage::AllKeysKey);
        values[PrefsStorage::AllKeysKey] = Json::Write(keys);
        return values;
    }

    // Makes entries with their fields unset, then turns each null in the written text into 1 and
    // reads it back, which fills those fields without naming them. The final value() throws if the
    // changed text can no longer be read.
    static ValuesOverrides OverridesOfEverything()
    {
        const std::string point = CurrentGame().GamePositions->SpawnPoints.at(0)->Name();
        ValuesOverrides tree;
        tree.SpawnPoints[point] = {};
        tree.Waves[Stages().GetStageById(SavedStage)->Waves.at(0)->Name()] = {{AlienTypeEnum::Splitter}, {point}, {}};
        for (const Ref<DifficultySettings>& difficulty : CurrentGame().GameSettings->DifficultySettingsCollection())
            tree.DifficultySettings[difficulty->Name()] = {};
        return Json::Read<ValuesOverrides>(std::regex_replace(Json::Write(tree), std::regex("null"), "1")).value();
    }

    // The edition can be given so that a text can also be stored in the form that the tested
    // edition does not use.
    static std::string AsStored(const std::string& json, Edition edition = GetParam())
    {
        return edition == Edition::Production ? Serialization::PrefsCipher().Encrypt(json) : json;
    }

    /// What the store might hold in place of a sound value, by the kind of damage.
    static TextsByName DamagesTo(const std::string& json)
    {
        const Edition other = GetParam() == Edition::Production ? Edition::Development : Edition::Production;
        const std::string stored = AsStored(json);
        // Most damage is done to the JSON before it is encoded, so that in Production it still
        // decrypts and reaches the parser. Only "cut short" harms the encoded text itself. The
        // numbers sit at the limits of the types: 2147483647 is the largest 32-bit integer and
        // 3e38 still fits a float, while twenty nines overflow 64 bits and 1e300 fits only a
        // double.
        TextsByName damages{
            {"a text", AsStored(R"("text")")},
            {"a list of records", AsStored(R"([{"Name":[],"Time":{}}])")},
            {"null", AsStored("null")},
            {"null within", AsStored(WithNumbers(json, "null", "null"))},
            {"huge", AsStored(WithNumbers(json, "2147483647", "3e38"))},
            {"beyond its type", AsStored(WithNumbers(json, "99999999999999999999", "1e300"))},
            {"negative", AsStored(WithNumbers(json, "-7", "-7.5"))},
            {"huge and negative", AsStored(WithNumbers(json, "-2147483648", "-3e38"))},
            {"cut short", stored.substr(0, stored.size() / 2)},
            {"of the other edition", AsStored(json, other)},
        };

        // A bad index may get a whole record thrown away, and so hide what its other numbers would have done.
        for (const std::string fraction : {"3e38", "-7.5"})
            if (const std::string damaged = WithFractions(json, fraction); damaged != json)
                damages["fractions of " + fraction] = AsStored(damaged);
        return damages;
    }

    // The store is filled between the restart and the boot, so the game finds these texts when it
    // starts.
    void BootOn(const TextsByName& store)
    {
        RestartEngine();
        for (const auto& [key, text] : store)
            Preferences::Current().Set(key, text);
        BootToMenu(GetParam());
    }

    void ExpectOthersOnDisk(const TextsByName& store, const std::string& damagedKey)
    {
        // A second Preferences opened on the file shows what was really saved and not what the
        // running game holds in memory. The damaged key is exempt, as the game may replace its
        // value.
        const Preferences disk(host.persistentDataPath / host.preferencesFileName);
        for (const auto& [key, text] : store)
            EXPECT_TRUE(key == damagedKey || disk.Get(key) == text) << key << " has changed";
    }

    /// Continues the saved game, or starts a new one when there is none, and shoots at the first aliens.
    void PlayALittle(const std::string& damagedKey)
    {
        // Only damage to the saved stage may take the Continue button away.
        const bool canContinue = CanTap("Continue");
        EXPECT_TRUE(canContinue || damagedKey.ends_with(PrefsKeys::SavedStageId));
        Press(canContinue ? "Continue" : "New Game");
        if (canContinue && !damagedKey.ends_with(PrefsKeys::SavedScore))
        {
            EXPECT_EQ(GameScore(), SavedScore);
        }
        // Holds for a damaged score as well, so a stored -7 must not come through as the score.
        EXPECT_GE(GameScore(), 0);
        EXPECT_TRUE(IsArmed());

        RunUntil([] { return !CurrentLevel().Aliens().empty(); }, 1, "an alien");
        RunFor(0.5);
        // The swipe starts and ends on the same point, which makes it a tap on the alien.
        for (const Ref<Alien>& alien : CurrentLevel().Aliens())
            if (alien->IsOnScreen())
                SwipeThrough(alien->Owner().Position(), alien->Owner().Position());
        RunFor(0.5);
    }

    /// A value that cannot be read is reported from the code that reads it. Any other exception is a fault.
    void TakeReportsOfDamage()
    {
        std::erase_if(logged, [](const LogMessage& message) {
            return message.stackTrace.find("platform/Storage/") != std::string::npos;
        });
    }
};

// Thirteen values with at least ten kinds of damage each make 130 or more boots for each edition.
TEST_P(DamagedStoreTest, TheGameReachesTheMenuAndARunAndTheOtherValuesSurvive)
{
    const TextsByName values = MakeSoundValues();
    TextsByName soundStore;
    for (const auto& [key, json] : values)
        soundStore[key] = AsStored(json);

    for (const auto& [key, json] : values)
    {
        for (const auto& [damage, text] : DamagesTo(json))
        {
            SCOPED_TRACE(testing::Message() << key << ": " << damage);
            TextsByName store = soundStore;
            store[key] = text;
            BootOn(store);
            // Compared before any play, because playing saves new values of its own.
            ExpectOthersOnDisk(store, key);
            // The upper bound is 0.5 although the sound stored value is 0.75, so the volume read
            // here is not expected to be the stored number itself.
            EXPECT_THAT(Audio::Instance()->MusicVolume(), testing::AllOf(testing::Ge(0), testing::Le(0.5F)));

            PlayALittle(key);
            TakeReportsOfDamage();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, DamagedStoreTest, testing::Values(Edition::Production, Edition::Development));

} // namespace

} // namespace Ravelmor
