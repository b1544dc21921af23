#pragma once

#include <string_view>

/// The names of the values that the game stores. `GamePrefs` turns them into keys of the preferences store.
namespace Ravelmor::PrefsKeys
{

inline constexpr std::string_view EffectsEnabled = "EffectsEnabled";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view DifficultySelected = "DifficultySelected";
inline constexpr std::string_view TutorialHand = "TutorialHand";
inline constexpr std::string_view SavedStageId = "SavedStageId";
inline constexpr std::string_view SavedScore = "SavedScore";
inline constexpr std::string_view Weapons = "Weapons";
inline constexpr std::string_view FiredWeapons = "FiredWeapons";
inline constexpr std::string_view LeaderboardEntries = "LeaderboardEntries";
inline constexpr std::string_view ValuesOverrides = "ValuesOverrides";
inline constexpr std::string_view ValuesOverridesVersion = "ValuesOverridesVersion";

} // namespace Ravelmor::PrefsKeys
