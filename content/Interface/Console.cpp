/*
 * Builds the debug console on the given root: a backing that takes touches, a log pane, and along
 * the bottom an input line with a send button in the corner. The label, the field and the button
 * are handed to DebugConsoleRoot, so it has to be added before they are assigned.
 */
#include "content/Interface/Console.h"

#include "content/Interface/Interface.h"
#include "content/Interface/Kit/Widgets.h"
#include "framework/Components/Debug/DebugConsoleRoot.h"

namespace Ravelmor::Content
{

void BuildConsole(SceneObject& root)
{
    constexpr float InputHeight = 88;
    constexpr float SendWidth = 150;

    root.Add<LayoutRect>().Place(RectLayout::Stretched());
    MakeLayer(root, InterfaceLayer::Console);
    auto& backing = root.Add<Image>();
    backing.SetColor(Palette::Night);
    backing.SetTakesTouches(true);

    // Small enough for the whole reply to "help" to fit the pane.
    const TextStyle style{.size = 17,
                          .align = TextAlign::Left,
                          .verticalAlign = VerticalAlign::Bottom,
                          .wrap = true,
                          .clip = true,
                          .lineHeight = 1.08F};
    // Insets of 48 shifted up by 44 leave 4 at the top and 92 at the bottom: the input's 88 and a
    // gap of 4.
    RectLayout pane = RectLayout::Stretched({16, InputHeight / 2 + 4});
    pane.position.y = InputHeight / 2;
    // Insets of 79 shifted left by 75 leave 4 on the left and 154 on the right: the button's 150
    // and a gap of 4.
    RectLayout line = Band(Anchor::Bottom, InputHeight / 2, InputHeight, SendWidth / 2 + 4);
    line.position.x = -SendWidth / 2;

    auto& console = root.Add<DebugConsoleRoot>();
    console.LogText = AddLabel(root, "Log", pane, {style});
    console.LogInput = AddTextField(root, "Input", line, 28, "help");
    console.LogInput->RefusedCharacters = "`";
    console.LogInput->KeepsFocus = true;
    const Vector2 sendSize{SendWidth, InputHeight};
    console.SendButton =
        AddButton(root, "Send", RectLayout::At(Anchor::BottomRight, sendSize * Vector2(-0.5F, 0.5F), sendSize)).button;
}

} // namespace Ravelmor::Content
