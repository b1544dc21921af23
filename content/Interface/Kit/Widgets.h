#pragma once

#include "content/Palette.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Controls/Button.h"
#include "platform/UI/Controls/TextField.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"
#include "platform/UI/TextLabel.h"

/// The pieces that every page, dialog and overlay is made of. Each function adds one child to `parent`.
namespace Ravelmor::Content
{

namespace Anchor
{
inline constexpr Vector2 Center{0.5F, 0.5F};
inline constexpr Vector2 Left{0, 0.5F};
inline constexpr Vector2 Right{1, 0.5F};
inline constexpr Vector2 Top{0.5F, 1};
inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 TopRight{1, 1};
inline constexpr Vector2 Bottom{0.5F, 0};
inline constexpr Vector2 BottomRight{1, 0};
} // namespace Anchor

/// A rectangle of this size whose centre lies at an offset from the parent's.
RectLayout Centered(Vector2 position, Vector2 size);

/// As wide as the parent, less a margin on either side, with its centre at an offset from the anchor's height.
RectLayout Band(Vector2 anchor, float offset, float height, float margin = 0);

/// How a label is set, and in what colour.
struct Lettering
{
    TextStyle style;
    Color color = Palette::Text;

    static Lettering Heading(float size = 56, Color glow = Palette::Cyan);
    static Lettering Plain(float size, Color color = Palette::Text, TextAlign align = TextAlign::Center);
    static Lettering Paragraph(float size, Color color = Palette::Text, TextAlign align = TextAlign::Center);

    /// With a dark halo, to be read over the play field.
    static Lettering Floating(float size, Color color = Palette::Text, TextAlign align = TextAlign::Center);
};

enum class ButtonKind
{
    Ordinary,
    Primary,
    Danger
};

/// A button with its label, for pages that change the text.
struct CaptionedButton
{
    Button& button;
    TextLabel& caption;
};

inline constexpr Vector2 ButtonSize{460, 96};

SceneObject& AddBox(SceneObject& parent, std::string name, const RectLayout& layout);
TextLabel& AddLabel(SceneObject& parent, std::string name, const RectLayout& layout, const Lettering& lettering,
                    std::string_view text = {});

/// A sprite that fills the rectangle, or in the second form has its own size.
Image& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, const RectLayout& layout);
Image& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vector2 position = {0, 0});

/// One of the kit's nine-slice sprites.
Image& AddPlate(SceneObject& parent, std::string name, std::string_view sprite, const RectLayout& layout);

/// A rounded bar in one colour.
Image& AddBar(SceneObject& parent, std::string name, Color color, const RectLayout& layout);

/// Makes an image take touches and click with the kit's sound.
Button& MakeButton(Image& face);

/// The button's object is named after its caption.
CaptionedButton AddButton(SceneObject& parent, const std::string& caption, const RectLayout& layout,
                          ButtonKind kind = ButtonKind::Ordinary);

TextField& AddTextField(SceneObject& parent, std::string name, const RectLayout& layout, float textSize,
                        std::string_view placeholder);

} // namespace Ravelmor::Content
