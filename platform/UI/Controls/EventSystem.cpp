#include "platform/UI/Controls/EventSystem.h"

#include "platform/Input/InputDispatcher.h"
#include "platform/Scene/RunningList.h"
#include "platform/UI/Controls/Dispatch.h"
#include "platform/UI/Controls/Handlers.h"
#include "platform/UI/Controls/Raycaster.h"
#include "platform/UI/Controls/TextField.h"

#include <algorithm>

namespace Olvane::Platform
{

EventSystem* EventSystem::Current()
{
    return RunningList<EventSystem>::Current().FindFirst([](const EventSystem&) { return true; });
}

bool EventSystem::IsEditingText()
{
    const SceneObject* selected = Current() != nullptr ? Current()->SelectedObject() : nullptr;
    const TextField* field = selected != nullptr ? selected->Find<TextField>() : nullptr;
    return field != nullptr && field->IsEditing();
}

SceneObject* EventSystem::SelectedObject() const
{
    return _selected.Get();
}

void EventSystem::SetSelectedObject(SceneObject* object)
{
    if (_isChangingSelection || object == _selected.Get())
        return;
    _isChangingSelection = true;
    const Ref<SceneObject> deselected = std::exchange(_selected, object);
    Dispatch(deselected.Get(), &SelectionHandler::OnSelectionLost);
    Dispatch(_selected.Get(), &SelectionHandler::OnSelect);
    _isChangingSelection = false;
}

void EventSystem::OnEnabled()
{
    RunningList<EventSystem>::Current().Add(*this);
    if (Current() == this)
        SetListening(true);
}

void EventSystem::OnDisabled()
{
    const bool wasCurrent = Current() == this;
    RunningList<EventSystem>::Current().Remove(*this);
    if (!wasCurrent)
        return;
    SetListening(false);
    std::ranges::for_each(_trackers, &PointerTracker::Cancel);
    if (Current() != nullptr)
        Current()->SetListening(true);
}

void EventSystem::SetListening(bool listening)
{
    InputDispatcher& input = InputDispatcher::Current();
    input.Touched.SetSubscribed(listening, this, &EventSystem::OnTouched);
    input.MouseMoved.SetSubscribed(listening, this, &EventSystem::OnMouseMoved);
    input.KeyPressed.SetSubscribed(listening, this, &EventSystem::OnKeyPressed);
    input.TextTyped.SetSubscribed(listening, this, &EventSystem::OnTextTyped);
    input.Delivered.SetSubscribed(listening, this, &EventSystem::OnDelivered);
}

void EventSystem::OnTouched(const TouchEvent& touch)
{
    PointerTracker& tracker = TrackerOf(touch.finger);
    switch (touch.phase)
    {
    case TouchPhase::Began:
        DeselectUnlessPressed(touch.position);
        tracker.Press(touch.position);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        tracker.MoveTo(touch.position);
        break;
    case TouchPhase::Ended:
        tracker.Release(touch.position);
        break;
    case TouchPhase::Canceled:
        tracker.Cancel();
        break;
    }
}

void EventSystem::OnMouseMoved(Vector2 position)
{
    TrackerOf(MouseFinger).MoveTo(position);
}

void EventSystem::OnKeyPressed(Key key) const
{
    Dispatch(_selected.Get(), &TypingHandler::OnKeyPressed, key);
}

void EventSystem::OnTextTyped(const std::string& text) const
{
    Dispatch(_selected.Get(), &TypingHandler::OnTextTyped, text);
}

void EventSystem::OnDelivered()
{
    std::erase_if(_trackers, [](const PointerTracker& tracker) { return !tracker.IsPresent(); });
    std::ranges::for_each(_trackers, &PointerTracker::CatchUp);
}

PointerTracker& EventSystem::TrackerOf(FingerId finger)
{
    const auto known = std::ranges::find(_trackers, finger, &PointerTracker::Finger);
    return known != _trackers.end() ? *known : _trackers.emplace_back(finger);
}

void EventSystem::DeselectUnlessPressed(Vector2 position)
{
    if (_selected && _selected.Get() != NearestWith<SelectionHandler>(Raycaster::FindTopmost(position)))
        SetSelectedObject(nullptr);
}

} // namespace Olvane::Platform
