#pragma once

#include "platform/Core/Event.h"
#include "platform/UI/Controls/Control.h"

namespace Olvane::Platform
{

class LayoutRect;

/// A horizontal control for a value from 0 to 1. The value jumps to a press and follows the drag, changing at most
/// once a frame.
class Slider final : public Control, public PotentialDragHandler, public DragHandler
{
public:
    Event<float> ValueChanged;

    /// Stretched from the left edge of its parent to the value. Optional.
    Ref<LayoutRect> Fill;

    /// Anchored at the value along its parent, which is then the track; with no knob the slider's own rectangle is.
    Ref<LayoutRect> Knob;

    Slider();

    float Value() const { return _value; }

    /// Limits the value to the range, and raises `ValueChanged` when it changes.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerPressed(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnInputRefused() override { _draggedValue.reset(); }

    float ValueAt(Vector2 screenPoint) const;

    float _value = 0;
    std::optional<float> _draggedValue;
};

} // namespace Olvane::Platform
