/*
 * Checks which difficulty a start selects and how its values combine with the overrides. Stored
 * preferences are read during Boot, so a test that needs them writes them first; afterwards a
 * difficulty looks up its override on demand and falls back to its authored value.
 */
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "platform/Scene/Destroy.h"
#include "tests/Scripts/GameModeFixture.h"

namespace Ravelmor
{

namespace
{

using GameSettingsTest = GameModeFixture;

TEST_F(GameSettingsTest, TheFirstStartChoosesAndStoresMedium)
{
    Boot();
    EXPECT_EQ(game->GameSettings->DifficultySettings->Name(), "Medium");
    EXPECT_EQ(Stored(PrefsKeys::DifficultySelected), "1");
}

TEST_F(GameSettingsTest, AStoredChoiceSelectsTheNearestDifficulty)
{
    // Numbers beyond the ends are pulled to the nearest one, so 5 means Hard and -7 means Easy.
    // What is not a number falls back to Medium.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Easy"}, {"2", "Hard"}, {"5", "Hard"}, {"-7", "Easy"}, {"null", "Medium"}, {"\"hard\"", "Medium"},
    };
    for (const auto& [stored, expected] : cases)
    {
        Store(PrefsKeys::DifficultySelected, stored);
        Boot();
        EXPECT_EQ(game->GameSettings->DifficultySettings->Name(), expected) << stored;
    }
}

TEST_F(GameSettingsTest, ADifficultyFollowsItsOwnOverrideRecordLive)
{
    Store(PrefsKeys::ValuesOverrides, R"({"DifficultySettings":{"Medium":{"BossSpawnRateMultiplier":2.5}}})");
    Boot();
    const DifficultySettings& medium = *game->GameSettings->DifficultySettings;
    EXPECT_EQ(medium.BossSpawnRateMultiplier(), 2.5F);
    EXPECT_EQ(game->GameSettings->DifficultySettingsCollection()[0]->BossSpawnRateMultiplier(), 1);

    // The record is replaced behind the settings' back: the emptied member must return to the
    // authored 1 and the new one show up as 7, without another Boot.
    DifficultySettingsOverrides& record = *game->Overrides->GetDifficultySettingsOverrides("Medium", false);
    record = {.BossSpawnRateMultiplier = std::nullopt, .AlienSplittedCount = 7};
    EXPECT_EQ(medium.BossSpawnRateMultiplier(), 1);
    EXPECT_EQ(medium.AlienSplittedCount(), 7);
}

TEST_F(GameSettingsTest, ADifficultyThatOutlivesTheOverridesAnswersItsAuthoredValues)
{
    Store(PrefsKeys::ValuesOverrides,
          R"({"DifficultySettings":{"Medium":{"BossSpawnRateMultiplier":2.5,"AlienSplittedCount":7}}})");
    Boot();
    const DifficultySettings& medium = *game->GameSettings->DifficultySettings;
    // Proves the override was in force; otherwise the authored values below would show nothing.
    ASSERT_EQ(medium.AlienSplittedCount(), 7);

    Destroy(game->Overrides.Get());
    Step();
    EXPECT_EQ(medium.BossSpawnRateMultiplier(), 1);
    EXPECT_EQ(medium.AlienSplittedCount(), 0);
}

} // namespace

} // namespace Ravelmor
