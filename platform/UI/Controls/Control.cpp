#include "platform/UI/Controls/Control.h"

#include "platform/Scene/SceneObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Controls/EventSystem.h"
#include "platform/UI/Image.h"

#include <utility>

namespace Olvane::Platform
{

namespace
{

/// Leaves the controls further down to their own looks.
void TintControl(const SceneObject& object, Color tint)
{
    for (SceneComponent* component : object.Components())
        if (auto* visual = dynamic_cast<Visual*>(component))
            visual->SetTint(tint);
    for (const SceneObject* child : object.Children())
        if (child->Find<Control>() == nullptr)
            TintControl(*child, tint);
}

} // namespace

void Control::SetLook(const ControlLook& look)
{
    LetGo();
    _look = look;
    ShowState();
}

void Control::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
    if (!interactable)
        RefuseInput();
    ShowState();
}

bool Control::AcceptsInput() const
{
    return IsRunning() && _isInteractable && CanvasGroup::EffectOn(Owner()).interactable;
}

void Control::OnPointerArrived(PointerEvent& event)
{
    // A finger hides what it is over, and a swipe across the play field should not light up the buttons on its way.
    _isHovered = _isHovered || (event.finger == MouseFinger && AcceptsInput());
    ShowState();
}

void Control::OnPointerLeft(PointerEvent& event)
{
    _isHovered = _isHovered && event.finger != MouseFinger;
    ShowState();
}

void Control::OnPointerPressed(PointerEvent& event)
{
    if (!AcceptsInput() || IsPressed())
    {
        event.mayClick = false;
        return;
    }
    _pressingFinger = event.finger;
    _scaleAtRest = Owner().LocalScale();
    Owner().SetLocalScale(PressedScale());
    ShowState();
    Select();
}

void Control::OnPointerReleased(PointerEvent& event)
{
    event.mayClick = event.mayClick && IsPressedBy(event) && AcceptsInput();
    if (IsPressedBy(event))
        LetGo();
    ShowState();
}

void Control::OnEnabled()
{
    if (auto* image = Owner().Find<Image>())
        image->SetTakesTouches(true);
    ShowState();
}

void Control::OnDisabled()
{
    RefuseInput();
    ShowState();
}

void Control::Select()
{
    if (EventSystem* events = EventSystem::Current())
        events->SetSelectedObject(&Owner());
}

void Control::RefuseInput()
{
    LetGo();
    _isHovered = false;
    OnInputRefused();
}

void Control::LetGo()
{
    // An animation may have taken the scale over meanwhile, and then it stays as that left it.
    if (IsPressed() && Owner().LocalScale() == PressedScale())
        Owner().SetLocalScale(_scaleAtRest);
    _pressingFinger.reset();
}

void Control::ShowState()
{
    // Until it runs, its builder may still be adding the visuals.
    if (!Owner().IsActiveInScene())
        return;
    const Color tint = CurrentTint();
    if (tint != std::exchange(_shownTint, tint))
        TintControl(Owner(), tint);
}

Color Control::CurrentTint() const
{
    if (!_isInteractable || !IsSwitchedOn())
        return _look.disabledTint;
    if (IsPressed())
        return _look.pressedTint;
    return _isHovered ? _look.hoverTint : Color(1);
}

} // namespace Olvane::Platform
