/*
 * Builds the debug layer of the HUD, a column of text lines and two buttons, and ties both to one
 * DebugHUD component on the root it returns.
 */
#include "Scripts/GUI/DebugHUD.h"
#include "content/Interface/Hud/Overlays.h"

namespace Ravelmor::Content
{

SceneObject& AddDebugOverlay(SceneObject& hud)
{
    SceneObject& root = AddBox(hud, "DebugOverlay", RectLayout::Stretched());
    auto& overlay = root.Add<DebugHUD>();

    const Lettering lettering = Lettering::Floating(20, Palette::Green, TextAlign::Left);
    // Pointers to the component's references let one loop fill them in list order, from y = 330
    // down by a line's height of 26, so the sixth line lies at 200.
    for (float y = 330;
         Ref<TextLabel> * line : {&overlay.StageText, &overlay.WaveText, &overlay.AliensCountText,
                                  &overlay.SelectedSpawnAreaText, &overlay.StageTimeText, &overlay.GameTimeText})
    {
        *line = AddLabel(root, "Line", RectLayout::At({0, 0}, {174, y}, {320, 26}), lettering);
        y -= 26;
    }

    AddButton(root, "Skip", RectLayout::At(Anchor::BottomRight, {-76, 312}, {128, 88}))
        .button.Clicked.Subscribe(&overlay, &DebugHUD::OnNextStageClick);
    AddButton(root, "Win", RectLayout::At(Anchor::BottomRight, {-76, 220}, {128, 88}))
        .button.Clicked.Subscribe(&overlay, &DebugHUD::OnGameWonClick);
    return root;
}

} // namespace Ravelmor::Content
