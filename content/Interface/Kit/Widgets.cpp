/*
 * Provides the building blocks of the interface, each resting on a simpler one. AddBox makes a
 * child with a placed LayoutRect, labels and pictures are boxes with one more component, plates
 * and bars are pictures with slice borders, and buttons and text fields start from plates. Apart
 * from AddBox, the Add functions hand back components, and callers reach the object through
 * Owner() to put more on it. The Lettering functions pair a text style with a colour for AddLabel
 * to apply.
 */
#include "content/Interface/Kit/Widgets.h"

#include "Scripts/GUI/Buttons/ButtonSounds.h"
#include "Scripts/GUI/Buttons/Toggle.h"

namespace Ravelmor::Content
{

namespace
{

// Slice borders keep their size while the middle stretches, so a plate less than 64 wide or high
// has no middle left. For a bar the limit is 14, the height of the score panel's track.
constexpr float PlateBorder = 32;
constexpr float BarBorder = 7;

const char* SpriteOf(ButtonKind kind)
{
    switch (kind)
    {
    case ButtonKind::Primary:
        return "ui/buttonPrimary";
    case ButtonKind::Danger:
        return "ui/buttonDanger";
    // Ordinary ends up here, as would a new kind without a case of its own.
    default:
        return "ui/button";
    }
}

} // namespace

RectLayout Centered(Vector2 position, Vector2 size)
{
    return RectLayout::At(Anchor::Center, position, size);
}

RectLayout Band(Vector2 anchor, float offset, float height, float margin)
{
    // The anchors span the parent's full width, so the x of sizeDelta is a difference from it: a
    // margin of 22 in a parent 720 wide gives 720 - 44 = 676. Both anchors have the same y, so the
    // height counts as given. The x of the anchor is ignored.
    return {.anchorMin = {0, anchor.y},
            .anchorMax = {1, anchor.y},
            .position = {0, offset},
            .sizeDelta = {-2 * margin, height}};
}

Lettering Lettering::Heading(float size, Color glow)
{
    const TextShadow shadow{.color = Palette::Faded(glow, 0.7F), .blur = 10};
    return {{.size = size, .shrinkToFit = true, .letterSpacing = 1, .shadow = shadow}, Palette::White};
}

Lettering Lettering::Plain(float size, Color color, TextAlign align)
{
    return {{.size = size, .align = align, .shrinkToFit = true}, color};
}

Lettering Lettering::Paragraph(float size, Color color, TextAlign align)
{
    return {{.size = size, .align = align, .wrap = true, .shrinkToFit = true}, color};
}

Lettering Lettering::Floating(float size, Color color, TextAlign align)
{
    // Leaves shrinkToFit at its default, where the other three turn it on, so the rectangle needs
    // room for the longest text.
    return {{.size = size, .align = align, .shadow = {.color = Palette::Night, .offset = {0, -2}, .blur = 5}}, color};
}

SceneObject& AddBox(SceneObject& parent, std::string name, const RectLayout& layout)
{
    return parent.CreateChild(std::move(name)).Add<LayoutRect>().Place(layout).Owner();
}

TextLabel& AddLabel(SceneObject& parent, std::string name, const RectLayout& layout, const Lettering& lettering,
                    std::string_view text)
{
    auto& label = AddBox(parent, std::move(name), layout).Add<TextLabel>(text, lettering.style);
    label.SetColor(lettering.color);
    return label;
}

Image& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, const RectLayout& layout)
{
    return AddBox(parent, std::move(name), layout).Add<Image>(Sprite::Find(sprite));
}

Image& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vector2 position)
{
    // The sprite is looked up here for its size alone; the other form finds it again by name.
    return AddPicture(parent, std::move(name), sprite, Centered(position, Sprite::Find(sprite).Size()));
}

Image& AddPlate(SceneObject& parent, std::string name, std::string_view sprite, const RectLayout& layout)
{
    Image& plate = AddPicture(parent, std::move(name), sprite, layout);
    plate.SetBorders(SliceBorders::All(PlateBorder));
    return plate;
}

Image& AddBar(SceneObject& parent, std::string name, Color color, const RectLayout& layout)
{
    Image& bar = AddPicture(parent, std::move(name), "ui/bar", layout);
    bar.SetBorders(SliceBorders::All(BarBorder));
    bar.SetColor(color);
    return bar;
}

Button& MakeButton(Image& face)
{
    face.SetTakesTouches(true);
    face.Owner().Add<ButtonSounds>().ClipKey = "button";
    // The component is a Toggle, which callers see only as a Button.
    return face.Owner().Add<Toggle>();
}

CaptionedButton AddButton(SceneObject& parent, const std::string& caption, const RectLayout& layout, ButtonKind kind)
{
    Button& button = MakeButton(AddPlate(parent, caption, SpriteOf(kind), layout));
    // The caption shrinks to fit, so a long one gets smaller instead of running over the plate.
    // Changing its text later does not rename the button's object.
    const Lettering lettering = Lettering::Plain(36, kind == ButtonKind::Primary ? Palette::Night : Palette::Text);
    return {button, AddLabel(button.Owner(), "Caption", RectLayout::Stretched({22, 8}), lettering, caption)};
}

TextField& AddTextField(SceneObject& parent, std::string name, const RectLayout& layout, float textSize,
                        std::string_view placeholder)
{
    Image& plate = AddPlate(parent, std::move(name), "ui/field", layout);
    plate.SetTakesTouches(true);

    // The placeholder and the typed text share this rectangle and one style, so typing begins just
    // where the placeholder stood.
    const RectLayout inside = RectLayout::Stretched({22, 8});
    const TextStyle style{.size = textSize, .align = TextAlign::Left};
    const Color faint = Palette::Faded(Palette::MutedText, 0.6F);
    auto& field = plate.Owner().Add<TextField>();
    field.Placeholder = AddLabel(field.Owner(), "Placeholder", inside, {style, faint}, placeholder).Owner();
    // With no colour given, the text takes Lettering's default, Palette::Text, and so stands out
    // from the faint placeholder.
    field.Label = AddLabel(field.Owner(), "Text", inside, {style});
    return field;
}

} // namespace Ravelmor::Content
