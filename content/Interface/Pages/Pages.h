#pragma once

#include "Scripts/GUI/Screens/SubMenuScreen.h"
#include "content/Interface/Kit/Sheet.h"

/// Each function adds one page under the parent of the screens.
namespace Ravelmor::Content
{

void AddTitlePage(SceneObject& screens);
void AddMainPage(SceneObject& screens);
void AddOverwritePage(SceneObject& screens);
void AddDifficultyPage(SceneObject& screens);
void AddSettingsPage(SceneObject& screens);
void AddLeaderboardPage(SceneObject& screens);
void AddAboutPage(SceneObject& screens);
void AddStageCompletePage(SceneObject& screens);

/// The game's name over its laser stroke. The title leaves it where the main menu has it.
SceneObject& AddLogo(SceneObject& content);

/// The heading, panel and back button of a page that is opened from the main menu. Returns the panel.
SceneObject& AddSubMenuFrame(const Sheet& sheet, SubMenuScreen& page, std::string_view title, float panelHeight);

} // namespace Ravelmor::Content
