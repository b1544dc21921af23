#include "platform/UI/Controls/EventSystem.h"

#include "platform/Core/PerEngine.h"
#include "platform/Input/InputDispatcher.h"
#include "platform/UI/Controls/Dispatch.h"
#include "platform/UI/Controls/Handlers.h"
#include "platform/UI/Controls/Raycaster.h"
#include "platform/UI/Controls/TextField.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

struct RunningEventSystems
{
    std::vector<EventSystem*> oldestFirst;
};

} // namespace

EventSystem* EventSystem::Current()
{
    const std::vector<EventSystem*>& running = PerEngine<RunningEventSystems>().oldestFirst;
    return running.empty() ? nullptr : running.front();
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
    Dispatch(deselected.Get(), &SelectionHandler::OnDeselect);
    Dispatch(_selected.Get(), &SelectionHandler::OnSelect);
    _isChangingSelection = false;
}

void EventSystem::OnEnabled()
{
    PerEngine<RunningEventSystems>().oldestFirst.push_back(this);
    if (Current() == this)
        StartListening();
}

void EventSystem::OnDisabled()
{
    const bool wasCurrent = Current() == this;
    std::erase(PerEngine<RunningEventSystems>().oldestFirst, this);
    if (!wasCurrent)
        return;
    StopListening();
    if (Current() != nullptr)
        Current()->StartListening();
}

void EventSystem::StartListening()
{
    InputDispatcher& input = InputDispatcher::Current();
    input.Touched.Subscribe(this, &EventSystem::OnTouched);
    input.MouseMoved.Subscribe(this, &EventSystem::OnMouseMoved);
    input.KeyPressed.Subscribe(this, &EventSystem::OnKeyPressed);
    input.TextTyped.Subscribe(this, &EventSystem::OnTextTyped);
    input.Delivered.Subscribe(this, &EventSystem::OnDelivered);
}

void EventSystem::StopListening()
{
    InputDispatcher& input = InputDispatcher::Current();
    input.Touched.Unsubscribe(this, &EventSystem::OnTouched);
    input.MouseMoved.Unsubscribe(this, &EventSystem::OnMouseMoved);
    input.KeyPressed.Unsubscribe(this, &EventSystem::OnKeyPressed);
    input.TextTyped.Unsubscribe(this, &EventSystem::OnTextTyped);
    input.Delivered.Unsubscribe(this, &EventSystem::OnDelivered);
    std::ranges::for_each(_trackers, &PointerTracker::Cancel);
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
