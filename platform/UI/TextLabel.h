#pragma once

#include "platform/Graphics/Text/TextLayout.h"
#include "platform/Graphics/Visual.h"

#include <optional>
#include <string>
#include <string_view>

namespace Olvane::Platform
{

class LayoutRect;

/// UTF-8 text in its object's `LayoutRect`, or around the object's position where there is none. It is only laid out
/// when it is drawn or measured.
class TextLabel final : public Visual
{
public:
    TextLabel() = default;
    explicit TextLabel(std::string_view text, const TextStyle& style = {}) : _text(text), _style(style) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// Cuts the text off at another rectangle, such as the window that it scrolls behind.
    void ClipTo(Ref<LayoutRect> window) { _window = window; }

    /// Where the caret stands before the character that starts at this byte, in the object's space.
    float CaretX(std::size_t byteOffset) const;

    void Draw(DrawList& list) const override;

private:
    void DrawLayer(DrawList& list, const TextShadow& layer) const;
    std::optional<Rect> ClipBounds() const;
    const TextLayout& Layout() const;

    std::string _text;
    TextStyle _style;
    Ref<LayoutRect> _window;

    mutable TextLayout _layout;
    mutable bool _isLayoutStale = true;
};

} // namespace Olvane::Platform
