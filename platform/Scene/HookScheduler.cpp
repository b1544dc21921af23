/*
 * Turns changes in activity, switches and lifetime into hook calls. A refresh first settles the
 * flags of whole trees and collects the components of the objects that changed, then sorts these
 * by execution order and runs what is due. An enabled component gets a fresh ticket and waits in
 * `_newlyEnabled` until RunFirstFrameHooks starts it and enrols it in the sorted lists that Run
 * walks. Disabling clears the ticket, which makes its old entries stale without a search for them.
 */
#include "platform/Scene/HookScheduler.h"

#include "platform/Core/EngineLog.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

/// A stable sort that allocates nothing, and is quick when nearly every key is the same.
template <class Iterator, class Key>
void InsertionSort(Iterator first, Iterator last, Key key)
{
    const auto isBefore = [&](const auto& a, const auto& b) { return key(a) < key(b); };
    // An element that is not below its predecessor costs one comparison and stays. Otherwise it is
    // rotated to just after the last key that is not greater, which keeps equal keys in order: 0,
    // 0, -5 becomes -5, 0, 0.
    for (Iterator next = first; next != last; ++next)
        if (next != first && isBefore(*next, *std::prev(next)))
            std::rotate(std::upper_bound(first, next, *next, isBefore), next, std::next(next));
}

void CallHook(SceneComponent& component, void (SceneComponent::*hook)())
{
    RunGuarded([&] { (component.*hook)(); }, &component);
}

} // namespace

/// Sorts the components collected from `first` on, gives them to each pass in turn, and takes them off the stack.
template <class... Passes>
void HookScheduler::RunOnCollected(std::size_t first, Passes... passes)
{
    // A hook may start a nested run that pushes onto the same vector and reallocates it. The
    // passes therefore go by index up to an end fixed here, and the nested run cuts the vector
    // back to its own start before it returns.
    const std::size_t end = _collected.size();
    InsertionSort(_collected.begin() + static_cast<std::ptrdiff_t>(first), _collected.end(),
                  std::mem_fn(&SceneComponent::ExecutionOrder));
    const auto run = [&](auto pass) {
        for (std::size_t index = first; index < end; ++index)
            pass(*_collected[index]);
    };
    (run(passes), ...);
    _collected.resize(first);
}

void HookScheduler::Refresh(std::span<SceneObject* const> trees)
{
    const std::size_t first = _collected.size();
    for (SceneObject* tree : trees)
        PropagateActivity(*tree);
    // The flags of all the trees are settled before the first hook runs. With two passes, every
    // OnAwaken of the batch comes before the first OnEnabled, so an enable hook can count on its
    // neighbours being awake.
    RunOnCollected(
        first, [this](SceneComponent& component) { AwakenIfDue(component); },
        [this](SceneComponent& component) { EnableOrDisableIfDue(component); });
}

void HookScheduler::Refresh(SceneComponent& component)
{
    AwakenIfDue(component);
    EnableOrDisableIfDue(component);
}

void HookScheduler::ShutDown(std::span<SceneObject* const> trees)
{
    // Set before the pass, because this flag alone makes EnableOrDisableIfDue find that a
    // component should stop; the objects' own flags are not touched.
    _isShutDown = true;
    const std::size_t first = _collected.size();
    for (const SceneObject* tree : trees)
        CollectTree(*tree);
    RunOnCollected(first, [this](SceneComponent& component) { EnableOrDisableIfDue(component); });
}

void HookScheduler::RunDestructionHooks(std::span<SceneObject* const> trees)
{
    const std::size_t first = _collected.size();
    for (const SceneObject* tree : trees)
        CollectTree(*tree);
    // This is a single pass, so one component gets both its disable and its destruction hook
    // before the next in order gets either.
    RunOnCollected(first, [this](SceneComponent& component) { RunDestructionHooks(component); });
}

void HookScheduler::RunDestructionHooks(SceneComponent& component)
{
    // The exchange lets a second call, perhaps from within one of these hooks, return at once. The
    // flag must be set before EnableOrDisableIfDue, which reads it to decide that the component
    // has to be disabled.
    if (std::exchange(component._isBeingDestroyed, true))
        return;
    EnableOrDisableIfDue(component);
    if (component._isAwake)
        CallHook(component, &SceneComponent::OnDestroyed);
}

void HookScheduler::RunFirstFrameHooks()
{
    // OnStarted may enable further components. They land in `_newlyEnabled`, not in the list being
    // walked, and the loop goes round again until no more have come.
    while (!_newlyEnabled.empty())
    {
        _starting.swap(_newlyEnabled);
        InsertionSort(_starting.begin(), _starting.end(), std::mem_fn(&Enrolment::order));
        for (const Enrolment& enrolment : _starting)
        {
            if (enrolment.IsStale())
                continue;
            // A component that is enabled for a second time skips OnStarted but still needs a new
            // enrolment, as its former one went stale when it was disabled.
            if (!std::exchange(enrolment.component->_hasStarted, true))
                CallHook(*enrolment.component, &SceneComponent::OnStarted);
            Enrol(enrolment);
        }
        _starting.clear();
    }
}

void HookScheduler::Run(FrameHook hook)
{
    // The order must match the enumerators of FrameHook, whose values index this array as well as
    // `_enrolled`.
    constexpr std::array Hooks{&SceneComponent::OnFixedStep, &SceneComponent::OnFrame, &SceneComponent::OnLateFrame};

    const auto method = Hooks[static_cast<std::size_t>(hook)];
    std::vector<Enrolment>& enrolled = _enrolled[static_cast<std::size_t>(hook)];
    const auto hasLeft = [bit = BitOf(hook)](const Enrolment& enrolment) {
        return enrolment.IsStale() || (enrolment.component->_unusedHooks & bit) != 0;
    };

    bool hasAnyLeft = false;
    // The list must not grow during this walk. Components enabled by a hook go to `_newlyEnabled`
    // and are enrolled by RunFirstFrameHooks. A default hook sets its unused bit when called here,
    // so its entry is dropped on the next Run.
    for (const Enrolment& enrolment : enrolled)
    {
        if (hasLeft(enrolment))
            hasAnyLeft = true;
        else
            CallHook(*enrolment.component, method);
    }
    if (hasAnyLeft)
        std::erase_if(enrolled, hasLeft);
}

void HookScheduler::ForgetStoppedComponents()
{
    // IsStale reads the ticket through the component pointer, so the components' memory must still
    // be there.
    std::erase_if(_newlyEnabled, std::mem_fn(&Enrolment::IsStale));
    for (std::vector<Enrolment>& enrolled : _enrolled)
        std::erase_if(enrolled, std::mem_fn(&Enrolment::IsStale));
}

/// Brings the tree's flags up to date and collects the components of every object that changed.
void HookScheduler::PropagateActivity(SceneObject& object)
{
    const bool isParentActive = object._parent == nullptr || object._parent->_isActiveInScene;
    const bool isActive = isParentActive && object._isActive && !object._isBeingBuilt && !object._isBeingDestroyed;
    // An unchanged object ends the descent. A descendant whose own flags have changed must
    // therefore be passed to Refresh as a tree itself.
    if (isActive == object._isActiveInScene)
        return;

    object._isActiveInScene = isActive;
    // Lets a Routine notice that its object was inactive for a while, even if it is active again
    // by the next check.
    if (!isActive)
        ++object._deactivationCount;
    // Parents are collected before their children, and the stable sort keeps it so among equal
    // execution orders.
    _collected.insert(_collected.end(), object._components.begin(), object._components.end());
    for (SceneObject* child : object._children)
        PropagateActivity(*child);
}

void HookScheduler::CollectTree(const SceneObject& object)
{
    _collected.insert(_collected.end(), object._components.begin(), object._components.end());
    for (const SceneObject* child : object._children)
        CollectTree(*child);
}

void HookScheduler::AwakenIfDue(SceneComponent& component) const
{
    // Checked again for each component, since a hook that ran earlier in the batch may have
    // deactivated or destroyed it.
    if (component._isAwake || component._isBeingDestroyed || _isShutDown || !component.Owner().IsActiveInScene())
        return;
    // Set before the call, so that a refresh started by OnAwaken does not awaken the component a
    // second time.
    component._isAwake = true;
    CallHook(component, &SceneComponent::OnAwaken);
}

void HookScheduler::EnableOrDisableIfDue(SceneComponent& component)
{
    const bool shouldRun = component._isAwake && component._isSwitchedOn && !component._isBeingDestroyed &&
                           !_isShutDown && component.Owner().IsActiveInScene();
    if (shouldRun == component.IsRunning())
        return;

    if (shouldRun)
    {
        // Zero means not running, so tickets start at 1. If a component enabled with ticket 7 is
        // disabled and enabled again with 8, an entry that still holds 7 is stale. Ticket and
        // entry come before the hook, so an OnEnabled that switches the component off again leaves
        // a stale entry behind.
        component._runTicket = ++_lastTicket;
        _newlyEnabled.push_back({&component, component._runTicket, component.ExecutionOrder()});
        CallHook(component, &SceneComponent::OnEnabled);
    }
    else
    {
        component._runTicket = 0;
        CallHook(component, &SceneComponent::OnDisabled);
    }
}

void HookScheduler::Enrol(const Enrolment& enrolment)
{
    for (const FrameHook hook : {FrameHook::FixedStep, FrameHook::Frame, FrameHook::LateFrame})
    {
        std::vector<Enrolment>& enrolled = _enrolled[static_cast<std::size_t>(hook)];
        // The insertion keeps the list sorted, with equal orders in order of enrolment: a new 0 in
        // -5, 0, 0, 10 goes just before the 10.
        if ((enrolment.component->_unusedHooks & BitOf(hook)) == 0)
            enrolled.insert(std::ranges::upper_bound(enrolled, enrolment.order, {}, &Enrolment::order), enrolment);
    }
}

} // namespace Olvane::Platform
