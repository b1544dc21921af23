#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/Controls/Control.h"
#include "platform/UI/Controls/LineEditor.h"

namespace Olvane::Platform
{

class Image;
class TextLabel;

/// A one-line text input. A click, also one made by code, starts the editing; Enter or the loss of the selection ends
/// it. A text too long for the label scrolls to keep the caret in view.
class TextField final : public Control, public TypingHandler
{
public:
    /// Raised with the text on Enter and on lost focus, but not when the field is hidden or disabled.
    Event<const std::string&> EditEnded;

    /// Shows the text. It needs a `LayoutRect`; the field aligns it left, clips it and gives it a caret as a child.
    Ref<TextLabel> Label;

    /// Active exactly while the text is empty. Optional.
    Ref<SceneObject> Placeholder;

    /// The characters that cannot be typed, such as that of a hot key.
    std::string RefusedCharacters;

    /// For a command line: the editing starts when the field is shown, and goes on after Enter.
    bool KeepsFocus = false;

    TextField();

    const std::string& Text() const { return _editor.Text(); }
    void SetText(std::string_view text);

    /// In characters, not bytes; 0 is no limit.
    void SetLengthLimit(int limit);
    void MoveCaretToEnd();

    bool IsEditing() const { return _isEditing; }

    void OnPointerPressed(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnSelectionLost() override;
    void OnKeyPressed(Key key) override;
    void OnTextTyped(const std::string& text) override;

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnInputRefused() override;

    void StartEditing();
    void StopEditing();
    void RaiseEditEnded() const;
    void OnEdited();

    void ShowText();
    void ScrollToCaret();
    void ShowCaret();
    void MakeCaret();
    std::size_t PositionAt(Vector2 screenPoint) const;

    LineEditor _editor;
    Ref<Image> _caret;
    std::size_t _firstShown = 0;
    double _lastEditTime = 0;
    bool _isEditing = false;
    bool _wantsFocus = false;
};

} // namespace Olvane::Platform
