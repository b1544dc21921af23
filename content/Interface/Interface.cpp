/*
 * Builds the interface tree: a GUI root holding one full-screen box each for overlays, modals and
 * screens, with a component on each box that is given the box as its parent object. The overlays
 * use the root's own canvas, while the other two boxes get canvases of their own. The weapons
 * collection is only passed through to the HUD.
 */
#include "content/Interface/Interface.h"

#include "content/Interface/Dialogs/Dialogs.h"
#include "content/Interface/Hud/Overlays.h"
#include "content/Interface/Pages/Pages.h"
#include "framework/Modules/GUI.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Overlays.h"
#include "framework/Modules/Screens.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Controls/Raycaster.h"

namespace Ravelmor::Content
{

void MakeLayer(SceneObject& object, InterfaceLayer layer)
{
    object.Add<Canvas>().SetSortingOrder(static_cast<int>(layer));
    object.Add<Raycaster>();
}

void AddInterface(Scene& scene, WeaponsCollection& weapons)
{
    SceneObject& gui = scene.CreateObject("GUI");
    gui.Add<GUI>();
    MakeLayer(gui, InterfaceLayer::Overlays);

    SceneObject& overlays = AddBox(gui, "Overlays", RectLayout::Stretched());
    overlays.Add<Overlays>().OverlaysParentGo = overlays;
    // These four share a canvas, so their order here decides what covers what, with the HUD last
    // and on top.
    AddTutorialHand(overlays);
    AddStageBanner(overlays);
    AddBossWarning(overlays);
    AddHud(overlays, weapons);

    SceneObject& modals = AddBox(gui, "Modals", RectLayout::Stretched());
    // The sorting order, not the order of creation, puts dialogs over the screens added below.
    MakeLayer(modals, InterfaceLayer::Modals);
    modals.Add<Modals>().ModalsParentGo = modals;
    for (const auto add : {AddPauseDialog, AddGameOverDialog, AddGameWonDialog})
        add(modals);

    SceneObject& screens = AddBox(gui, "Screens", RectLayout::Stretched());
    MakeLayer(screens, InterfaceLayer::Screens);
    screens.Add<Screens>().ScreensParentGo = screens;
    for (const auto add : {AddTitlePage, AddMainPage, AddOverwritePage, AddDifficultyPage, AddSettingsPage,
                           AddLeaderboardPage, AddAboutPage, AddStageCompletePage})
        add(screens);
}

} // namespace Ravelmor::Content
