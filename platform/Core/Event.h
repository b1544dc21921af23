#pragma once

#include "platform/Core/Object.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Olvane::Platform
{

/// Names one subscription, for handlers that have no other identity.
enum class SubscriptionId : std::uint64_t
{
    None = 0
};

/// The bookkeeping of `Event`, which does not depend on the arguments. The list is copied when it changes during a
/// raise, so raising needs neither a copy nor an allocation.
class EventBase
{
public:
    void Unsubscribe(SubscriptionId id);
    void Clear() { _subscribers.reset(); }

    /// The number of subscriptions that all events hold, for finding the ones that pile up.
    static std::size_t TotalSubscriptions();

protected:
    /// Tells one bound method from another.
    struct MethodKey
    {
        const void* receiver = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> method{};

        bool operator==(const MethodKey&) const = default;
    };

    struct Subscriber
    {
        std::shared_ptr<void> handler;
        ObjectHandle lifetime;
        MethodKey key;
        SubscriptionId id = SubscriptionId::None;

        bool IsGone() const { return !lifetime.IsNull() && !lifetime.IsAlive(); }
    };

    template <class Receiver, class Method>
    static MethodKey KeyOf(Receiver* receiver, Method method)
    {
        MethodKey key{.receiver = receiver};
        static_assert(sizeof method == sizeof key.method);
        std::memcpy(key.method.data(), &method, sizeof method);
        return key;
    }

    template <class Receiver>
    static ObjectHandle LifetimeOf([[maybe_unused]] Receiver* receiver)
    {
        if constexpr (std::derived_from<Receiver, Object>)
            return receiver->Handle();
        else
            return {};
    }

    SubscriptionId Add(std::shared_ptr<void> handler, ObjectHandle lifetime, const MethodKey& key);
    void RemoveLatest(const MethodKey& key);
    std::shared_ptr<const std::vector<Subscriber>> Snapshot() const { return _subscribers; }

private:
    std::vector<Subscriber>& Edit();

    std::shared_ptr<std::vector<Subscriber>> _subscribers;
};

/// A multicast callback. Raising calls the subscribers that it had at that moment, in subscription order, and skips
/// those whose receiver has been destroyed. A handler takes either all of the arguments or none.
template <class... Args>
class Event : public EventBase
{
public:
    /// Subscribes a method. A receiver that is no engine object must unsubscribe before it goes.
    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionId Subscribe(Receiver* receiver, Method method)
    {
        return Add(Wrap(std::bind_front(method, receiver)), LifetimeOf(receiver), KeyOf(receiver, method));
    }

    /// Subscribes a function for as long as `owner` lives.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    SubscriptionId Subscribe(const Object* owner, Function function)
    {
        return Add(Wrap(std::move(function)), owner->Handle(), {});
    }

    /// Subscribes a function until it is unsubscribed by its id.
    template <class Function>
    SubscriptionId Subscribe(Function function)
    {
        return Add(Wrap(std::move(function)), {}, {});
    }

    /// Takes off the latest subscription of this method, if there is one.
    template <class Receiver, class Method>
    void Unsubscribe(Receiver* receiver, Method method)
    {
        RemoveLatest(KeyOf(receiver, method));
    }

    using EventBase::Unsubscribe;

    /// Subscribes or unsubscribes, so that one list of handlers can serve both setting up and taking down.
    template <class Receiver, class Method>
    void SetSubscribed(bool subscribed, Receiver* receiver, Method method)
    {
        if (subscribed)
            Subscribe(receiver, method);
        else
            Unsubscribe(receiver, method);
    }

    /// An exception from a handler reaches the caller, and the later handlers are not called.
    void Raise(Args... args) const
    {
        const auto subscribers = Snapshot();
        if (!subscribers)
            return;
        for (const Subscriber& subscriber : *subscribers)
            if (!subscriber.IsGone())
                (*static_cast<Handler*>(subscriber.handler.get()))(args...);
    }

private:
    using Handler = std::function<void(Args...)>;

    template <class Function>
    static std::shared_ptr<Handler> Wrap(Function function)
    {
        if constexpr (std::invocable<Function&, Args...>)
            return std::make_shared<Handler>(std::move(function));
        else
            return std::make_shared<Handler>([function = std::move(function)](Args...) mutable { function(); });
    }
};

} // namespace Olvane::Platform
