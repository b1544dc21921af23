/*
 * Turns a pointer's place along the track into a value from 0 to 1, and shows it through the
 * anchors of the fill and the knob. Presses and drags only store a value; `OnFrame` takes the
 * latest and hands it to `SetValue`, which raises the event.
 */
#include "platform/UI/Controls/Slider.h"

#include "platform/Scene/SceneObject.h"
#include "platform/UI/LayoutRect.h"

#include <algorithm>
#include <utility>

namespace Olvane::Platform
{

namespace
{

void MoveAnchorsAlongX(LayoutRect& rect, float min, float max)
{
    const Vector2 offset = rect.AnchoredPosition();
    rect.SetAnchors({min, rect.AnchorMin().y}, {max, rect.AnchorMax().y});
    rect.SetAnchoredPosition(offset);
}

} // namespace

Slider::Slider() : Control(ControlLook::Steady()) {}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    // Compared after limiting, so going from 1 to 1.5 raises nothing.
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value)
{
    _value = LimitedToUnit(value);
    if (Fill)
        MoveAnchorsAlongX(*Fill, 0, _value);
    if (Knob)
        MoveAnchorsAlongX(*Knob, _value, _value);
}

void Slider::OnPointerPressed(PointerEvent& event)
{
    Control::OnPointerPressed(event);
    OnDrag(event);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event)
{
    // Otherwise the knob would stay put until the pointer had left the wobble range.
    event.toleratesWobble = false;
}

void Slider::OnDrag(PointerEvent& event)
{
    if (IsPressedBy(event) && AcceptsInput())
        _draggedValue = ValueAt(event.position);
}

void Slider::OnEnabled()
{
    Control::OnEnabled();
    SetValueSilently(_value);
}

void Slider::OnFrame()
{
    if (const std::optional<float> value = std::exchange(_draggedValue, std::nullopt))
        SetValue(*value);
}

float Slider::ValueAt(Vector2 screenPoint) const
{
    const auto& track = (Knob ? *Knob->Owner().Parent() : Owner()).Get<LayoutRect>();
    const Rect rect = track.LocalRect();
    // With a track from -100 and 200 wide, a local x of 50 gives 0.75. A track without width keeps
    // the present value instead of dividing by 0.
    return rect.width > 0 ? (track.WorldToLocal(screenPoint).x - rect.x) / rect.width : _value;
}

} // namespace Olvane::Platform
