/*
 * Holds user-visible and diagnostic wording as compile-time constants, so code elsewhere names a
 * text instead of repeating it. Each constant is a pointer to a string literal, which lives as
 * long as the program, so the pointer may be kept without copying or freeing. `inline` lets any
 * number of source files include the definitions and still share one of each. Comparing two of
 * them with `==` compares addresses, not letters. There is no state and no order of calls.
 */
#pragma once

/// The fixed texts that the framework and the game share.
namespace Olvane::Engine::Texts
{

/// Exception and warning messages. `{0}` stands for the name of what is concerned.
namespace Errors
{

// The messages without a placeholder are complete sentences and can be shown or thrown as they
// stand.
inline constexpr const char* MemberCannotBeNullOrEmpty = "Member cannot be null or empty.";
inline constexpr const char* TooManyObjectsOfGivenTypeFound = "Too many objects of given type found.";
inline constexpr const char* TypeSpecifiedMustBeOfDifferentType = "Type specified must be of different type.";
inline constexpr const char* CollectionDoesNotContainItem = "Collection does not contain item.";
inline constexpr const char* NoScenesToLoadOrUnloadFound = "No scenes to load/unload found.";
inline constexpr const char* NoGamesToRunFound = "No games to run found.";
inline constexpr const char* MissionHasNotEnded = "Mission has not ended.";
// From here to the dependency message the texts carry a placeholder, so they must go through a
// formatter with one argument: "Camera" turns this one into "Camera cannot be null." Used
// unformatted, the braces would be shown.
inline constexpr const char* ObjectCannotBeNull = "{0} cannot be null.";
inline constexpr const char* ObjectAlreadyAssigned = "{0} already assigned.";
inline constexpr const char* ObjectNotFound = "{0} not found.";
inline constexpr const char* ObjectIsNotActive = "{0} is not active.";
inline constexpr const char* ObjectIsInitialized = "{0} is not initialized.";
inline constexpr const char* ObjectWasNotInitialized = "{0} was not initialized.";
// Here the name comes at the end, before the full stop: "Hud" gives "Could not resolve
// dependencies for object Hud."
inline constexpr const char* CouldNotResolveDependenciesForObject = "Could not resolve dependencies for object {0}.";
// Plain sentences again, with no argument to fill in.
inline constexpr const char* NoLanguageFound = "No language found.";
inline constexpr const char* NonEncryptedValuesFound = "Possibly non-encrypted values found.";
inline constexpr const char* ScreenIsAlreadyActive = "Screen is already active.";
inline constexpr const char* ScreenIsNotActive = "Screen is not active.";
inline constexpr const char* OverlayIsAlreadyActive = "Overlay is already active.";
inline constexpr const char* OverlayIsNotActive = "Overlay is not active.";
inline constexpr const char* ModalIsAlreadyActive = "Modal is already active.";
inline constexpr const char* ModalIsNotActive = "Modal is not active.";
inline constexpr const char* TabStateIsAlreadySet = "Tab state is already set.";
inline constexpr const char* TabIsDisabled = "Tab is disabled.";
inline constexpr const char* TutorialIsNotActive = "Tutorial is not active.";
inline constexpr const char* TutorialIsActive = "Tutorial is active.";
inline constexpr const char* TutorialStepWasAlreadyAssigned = "Tutorial step was already assigned.";
inline constexpr const char* CommandNotFound = "Command not found.";
inline constexpr const char* CommandError = "Command error.";
inline constexpr const char* TemplateNotAssigned = "Template has not been assigned.";

} // namespace Errors

/// Log tags, then the words that UI lines are built from.
namespace Tags
{

inline constexpr const char* App = "App";
inline constexpr const char* Screens = "Screens";
inline constexpr const char* PrefsStorage = "PrefsStorage";
inline constexpr const char* Overlays = "Overlays";
inline constexpr const char* Modals = "Modals";
inline constexpr const char* Tabs = "Tabs";
inline constexpr const char* Audio = "Audio";
inline constexpr const char* Analytics = "Analytics";
inline constexpr const char* Localization = "Localization";
inline constexpr const char* Resources = "Resources";
inline constexpr const char* Game = "Game";

// These words carry no spaces or punctuation, so whoever joins them has to add both: "Level" and 3
// become "Level 3" only with a space put in between.
inline constexpr const char* Difficulty = "Difficulty";
inline constexpr const char* Easy = "Easy";
inline constexpr const char* Medium = "Medium";
inline constexpr const char* Hard = "Hard";
inline constexpr const char* Level = "Level";
inline constexpr const char* Stage = "Stage";
inline constexpr const char* Next = "Next";
inline constexpr const char* Start = "Start";
inline constexpr const char* Completed = "Completed";
inline constexpr const char* Continue = "Continue";
inline constexpr const char* Aliens = "Aliens";
inline constexpr const char* Score = "Score";
inline constexpr const char* Saved = "Saved";
inline constexpr const char* Points = "Points";

} // namespace Tags

/// Sentences for the player.
namespace GameInfo
{

// The line break is part of the text and makes two lines, so a label needs room for both.
inline constexpr const char* BossIncoming = "BOSS SHIP\nINCOMING";
inline constexpr const char* BossShipDestroyed = "Boss ship destroyed";
inline constexpr const char* NewGame = "New Game";
// The same words as in `NewGame` with one more and in capitals; the case belongs to the text, so
// neither can stand in for the other.
inline constexpr const char* StartNewGame = "START NEW GAME";
inline constexpr const char* OverwriteSavedGameQuestion = "Overwrite saved game and start a new one?";
inline constexpr const char* WellDone = "Well Done";
inline constexpr const char* NewWeaponAvailable = "New weapon\navailable";
// Two breaks make three lines here, the tallest of these texts.
inline constexpr const char* WonText = "CONGRATULATIONS!\nYOU HAVE DEFENDED\nALL PLANETS!";
inline constexpr const char* SaveScore = "Player name\nto Save Score?";

} // namespace GameInfo

} // namespace Olvane::Engine::Texts
