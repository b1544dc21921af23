/*
 * Joins a `LineEditor`, which holds the text and caret, to a label, a caret image and the text
 * input device. While editing lasts, keys and typed text change the editor, and `OnEdited` then
 * shows the result. `OnLateFrame` starts an editing that had to wait, stops one whose field no
 * longer accepts input, and places the caret. The label gets the text from `_firstShown` on, so
 * its offsets are the editor's less that amount.
 */
#include "platform/UI/Controls/TextField.h"

#include "platform/Core/Time.h"
#include "platform/Input/TextInputDevice.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Controls/EventSystem.h"
#include "platform/UI/Image.h"
#include "platform/UI/LayoutRect.h"
#include "platform/UI/TextLabel.h"

#include <cmath>
#include <utility>

namespace Olvane::Platform
{

namespace
{

constexpr float CaretWidth = 3;
constexpr double CaretBlinkPeriod = 1;

} // namespace

TextField::TextField() : Control(ControlLook::Steady()) {}

void TextField::SetText(std::string_view text)
{
    _editor.SetText(text);
    OnEdited();
}

void TextField::SetLengthLimit(int limit)
{
    _editor.SetLengthLimit(limit);
    OnEdited();
}

void TextField::MoveCaretToEnd()
{
    _editor.Press(Key::End);
    OnEdited();
}

void TextField::OnPointerPressed(PointerEvent& event)
{
    Control::OnPointerPressed(event);
    // The press of the click that starts the editing does not place the caret; starting puts it at
    // the end. Later presses do.
    if (!_isEditing || !Label || !IsPressedBy(event))
        return;
    _editor.SetCaret(PositionAt(event.position));
    OnEdited();
}

void TextField::OnPointerClick(PointerEvent&)
{
    StartEditing();
}

void TextField::OnSelectionLost()
{
    if (!_isEditing)
        return;
    StopEditing();
    RaiseEditEnded();
}

void TextField::OnKeyPressed(Key key)
{
    if (!_isEditing || !AcceptsInput())
        return;
    if (key != Key::Enter)
    {
        _editor.Press(key);
        OnEdited();
        return;
    }
    // Once stopped, the field raises no second event when it loses the selection afterwards.
    if (!KeepsFocus)
        StopEditing();
    RaiseEditEnded();
}

void TextField::OnTextTyped(const std::string& text)
{
    if (!_isEditing || !AcceptsInput())
        return;
    // The refused characters are kept out of typing only; `SetText` lets them in.
    _editor.Insert(text, RefusedCharacters);
    OnEdited();
}

void TextField::OnEnabled()
{
    Control::OnEnabled();
    _wantsFocus = KeepsFocus;
    if (Label)
    {
        TextStyle style = Label->Style();
        style.align = TextAlign::Left;
        style.clip = true;
        style.wrap = style.shrinkToFit = false;
        Label->SetStyle(style);
    }
    ShowText();
}

void TextField::OnLateFrame()
{
    // The wish is cleared before the attempt, because `StartEditing` sets it again if the
    // selection is changing, and the next frame then retries.
    if (std::exchange(_wantsFocus, false))
        StartEditing();
    if (_isEditing && !AcceptsInput())
        StopEditing();
    ShowCaret();
}

void TextField::OnInputRefused()
{
    _wantsFocus = false;
    StopEditing();
}

void TextField::StartEditing()
{
    if (_isEditing || !AcceptsInput())
        return;

    // The keys go to the selected object, and that cannot be claimed while the selection is changing.
    if (const EventSystem* events = EventSystem::Current(); events != nullptr && events->IsChangingSelection())
    {
        _wantsFocus = true;
        return;
    }
    // Selecting comes before `Start`: another field that loses the selection by it calls `Stop` on
    // the same device.
    Select();
    _isEditing = true;
    TextInputDevice::Current().Start();
    MoveCaretToEnd();
}

void TextField::StopEditing()
{
    if (!std::exchange(_isEditing, false))
        return;
    TextInputDevice::Current().Stop();
    ShowText();
    ShowCaret();
}

void TextField::RaiseEditEnded() const
{
    // A copy, because a handler is likely to clear the field.
    EditEnded.Raise(std::string(Text()));
}

void TextField::OnEdited()
{
    _lastEditTime = Time::RealTime();
    ShowText();
}

void TextField::ShowText()
{
    if (Placeholder)
        Placeholder->SetActive(Text().empty());
    if (!Label)
        return;
    // The whole text goes in first, since `ScrollToCaret` measures by offsets into all of it. Only
    // then is the label cut to the visible part.
    Label->SetText(Text());
    if (!_isEditing)
    {
        _firstShown = 0;
        return;
    }
    ScrollToCaret();
    Label->SetText(std::string_view(Text()).substr(_firstShown));
}

void TextField::ScrollToCaret()
{
    const float room = LayoutRect::RectOf(Label->Owner()).width - CaretWidth;
    const auto fits = [&](std::size_t from, std::size_t to) { return Label->CaretX(to) - Label->CaretX(from) <= room; };

    // Walking back from the caret finds a start that lies between characters, however the text has changed.
    const std::size_t formerStart = _firstShown;
    _firstShown = _editor.Caret();
    while (_firstShown > 0)
    {
        const std::size_t earlier = _editor.Before(_firstShown);
        // Back to the former start, only the stretch up to the caret must fit; before it, the
        // whole rest of the text must. With characters 10 wide, room for 50, a former start of 5
        // and the caret at the end, 10 characters keep the start at 5, while 8 move it to 3. So
        // the text slides back to fill space freed by deleting.
        if (!fits(earlier, earlier >= formerStart ? _editor.Caret() : Text().size()))
            break;
        _firstShown = earlier;
    }
}

void TextField::ShowCaret()
{
    if (!_isEditing || !Label)
    {
        if (_caret)
            _caret->SetSwitchedOn(false);
        return;
    }
    if (!_caret)
        MakeCaret();
    const float x = Label->CaretX(_editor.Caret() - _firstShown) + CaretWidth / 2;
    _caret->Owner().SetLocalPosition(Vector2(x, LayoutRect::RectOf(Label->Owner()).Center().y));
    _caret->SetColor(Label->Color());
    // The blink counts from the last edit, so the caret stays visible for half a period after each
    // one.
    _caret->SetSwitchedOn(std::fmod(Time::RealTime() - _lastEditTime, CaretBlinkPeriod) < CaretBlinkPeriod / 2);
}

void TextField::MakeCaret()
{
    SceneObject& caret = Label->Owner().CreateChild("Caret");
    caret.Add<LayoutRect>().SetSizeDelta({CaretWidth, Label->Style().size});
    _caret = caret.Add<Image>();
}

std::size_t TextField::PositionAt(Vector2 screenPoint) const
{
    const float x = Label->Owner().Get<LayoutRect>().WorldToLocal(screenPoint).x;
    const auto distance = [&](std::size_t position) { return std::abs(Label->CaretX(position - _firstShown) - x); };

    std::size_t nearest = _firstShown;
    // Stops once the next position is farther away: with positions at 0, 10 and 20, an x of 14
    // ends at 10. A tie goes to the later one.
    while (nearest < Text().size() && distance(_editor.After(nearest)) <= distance(nearest))
        nearest = _editor.After(nearest);
    return nearest;
}

} // namespace Olvane::Platform
