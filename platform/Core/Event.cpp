/*
 * Manages the subscriber list behind the events, whatever their arguments. Additions and removals
 * go through `Edit`, which copies a list that a raise is still walking and drops subscribers whose
 * lifetime object is gone. Ids and the count of live handlers are shared by all events.
 */
#include "platform/Core/Event.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

// It is raised before use, so the first id is 1 and 0 remains `None`.
std::uint64_t lastSubscriptionId = 0;
std::size_t liveSubscriptions = 0;

/// Keeps a handler, and counts it for as long as any list holds it.
class CountedHandler
{
public:
    explicit CountedHandler(std::shared_ptr<void> handler) : _handler(std::move(handler)) { ++liveSubscriptions; }
    CountedHandler(const CountedHandler&) = delete;
    CountedHandler& operator=(const CountedHandler&) = delete;
    ~CountedHandler() { --liveSubscriptions; }

private:
    std::shared_ptr<void> _handler;
};

} // namespace

void EventBase::Unsubscribe(SubscriptionId id)
{
    // Without this test, `Edit` would allocate a list just to remove nothing from it.
    if (_subscribers)
        std::erase_if(Edit(), [id](const Subscriber& subscriber) { return subscriber.id == id; });
}

std::size_t EventBase::TotalSubscriptions()
{
    return liveSubscriptions;
}

SubscriptionId EventBase::Add(std::shared_ptr<void> handler, ObjectHandle lifetime, const MethodKey& key)
{
    // Taken before the move below, which empties `handler`.
    void* const function = handler.get();
    const auto counted = std::make_shared<CountedHandler>(std::move(handler));
    const SubscriptionId id{++lastSubscriptionId};
    // This pointer shares ownership of the counted wrapper but points at the function itself,
    // which is what `Raise` casts back. The count falls once the last list holding it is gone.
    Edit().push_back({std::shared_ptr<void>(counted, function), lifetime, key, id});
    return id;
}

void EventBase::RemoveLatest(const MethodKey& key)
{
    if (!_subscribers)
        return;
    std::vector<Subscriber>& subscribers = Edit();
    const auto latest = std::find_if(subscribers.rbegin(), subscribers.rend(),
                                     [&](const Subscriber& subscriber) { return subscriber.key == key; });
    // A reverse iterator's base lies one past its element, hence the step. In A, B, A, removing A
    // erases index 2.
    if (latest != subscribers.rend())
        subscribers.erase(std::next(latest).base());
}

/// The list, safe to change and rid of the subscribers that have gone.
std::vector<EventBase::Subscriber>& EventBase::Edit()
{
    // A second owner is a snapshot held by a raise, which must go on over the unchanged list.
    if (!_subscribers)
        _subscribers = std::make_shared<std::vector<Subscriber>>();
    else if (_subscribers.use_count() > 1)
        _subscribers = std::make_shared<std::vector<Subscriber>>(*_subscribers);
    std::erase_if(*_subscribers, std::mem_fn(&Subscriber::IsGone));
    return *_subscribers;
}

} // namespace Olvane::Platform
