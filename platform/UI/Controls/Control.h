#pragma once

#include "platform/Scene/SceneComponent.h"
#include "platform/UI/Controls/Handlers.h"

#include <optional>

namespace Olvane::Platform
{

/// How a control answers the pointer. The tints multiply the colours of all that is drawn on and below its object.
struct ControlLook
{
    Color hoverTint{0.88F, 0.95F, 1, 1};
    Color pressedTint{0.62F, 0.72F, 0.8F, 1};
    Color disabledTint{0.55F, 0.55F, 0.6F, 0.5F};
    float pressedScale = 0.95F;

    /// For a control that is aimed at, where shrinking would move the target under the finger.
    static ControlLook Steady() { return {.pressedTint = ControlLook().hoverTint, .pressedScale = 1}; }

    /// For a control that should not show, such as a whole page that takes a tap.
    static ControlLook Unchanging() { return {Color(1), Color(1), Color(1), 1}; }
};

/// Base of the controls: it can be hovered over, pressed, selected and disabled, and shows so at once, whatever the
/// time scale. Its touch area is the image on its own object and any below it that takes touches.
class Control : public SceneComponent, public PointerHandler, public SelectionHandler
{
public:
    const ControlLook& Look() const { return _look; }
    void SetLook(const ControlLook& look);

    /// The control's own flag.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);

    /// True when it is running, interactable and under no canvas group that is not.
    bool AcceptsInput() const;
    bool IsPressed() const { return _pressingFinger.has_value(); }

    void OnPointerArrived(PointerEvent& event) override;
    void OnPointerLeft(PointerEvent& event) override;
    void OnPointerPressed(PointerEvent& event) override;
    void OnPointerReleased(PointerEvent& event) override;

protected:
    Control() = default;
    explicit Control(const ControlLook& look) : _look(look) {}

    /// An override must call these.
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsPressedBy(const PointerEvent& event) const { return _pressingFinger == event.finger; }
    void Select();

    /// When it is disabled, switched off or made non-interactable.
    virtual void OnInputRefused() {}

private:
    void RefuseInput();
    void LetGo();
    void ShowState();
    Color CurrentTint() const;
    Vector3 PressedScale() const { return _scaleAtRest * _look.pressedScale; }

    ControlLook _look;
    std::optional<FingerId> _pressingFinger;
    Vector3 _scaleAtRest{1};
    Color _shownTint{1};
    bool _isInteractable = true;
    bool _isHovered = false;
};

} // namespace Olvane::Platform
