#pragma once

#include "content/Interface/Kit/Widgets.h"

namespace Ravelmor
{
class GameInfo;
class WeaponsCollection;
class WeaponsHUD;
} // namespace Ravelmor

/// What is drawn over the play field during a run. Only the HUD's buttons take touches.
namespace Ravelmor::Content
{

// Each adds one overlay under the parent of the overlays.
void AddHud(SceneObject& overlays, WeaponsCollection& weapons);
void AddStageBanner(SceneObject& overlays);
void AddBossWarning(SceneObject& overlays);
void AddTutorialHand(SceneObject& overlays);

// The parts of the HUD.
GameInfo& AddScorePanel(SceneObject& hud);
WeaponsHUD& AddWeaponsBar(SceneObject& hud);
SceneObject& AddDebugOverlay(SceneObject& hud);

/// An inactive overlay that covers the screen.
template <class T>
T& AddOverlay(SceneObject& overlays, std::string name)
{
    SceneObject& root = AddBox(overlays, std::move(name), RectLayout::Stretched());
    root.SetActive(false);
    return root.Add<T>();
}

} // namespace Ravelmor::Content
