/*
 * Checks who is called when an event is raised, above all when handlers change the subscriptions,
 * destroy receivers or delete the event itself. The listeners append to one shared string, so its
 * letters show both who was called and in which order.
 */
#include "platform/Scene/Destroy.h"
#include "platform/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{
namespace
{

struct Listener : SceneComponent
{
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void Hear() { heard += letter; }
    void HearNumber(int number) { heard += std::to_string(number); }

    std::string& heard;
    char letter;
};

class EventTest : public EngineTest
{
protected:
    std::string Raise()
    {
        event.Raise(7);
        // Emptying the string here keeps the calls of one raise apart from those of the next.
        return std::exchange(heard, {});
    }

    Event<int> event;
    std::string heard;
    Listener& a = SceneObject::Create("a").Add<Listener>(heard, 'a');
    Listener& b = SceneObject::Create("b").Add<Listener>(heard, 'b');
};

TEST_F(EventTest, AHandlerMayBeSubscribedTwiceAndTheLatestIsRemovedFirst)
{
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&a, &Listener::HearNumber);
    EXPECT_EQ(Raise(), "aba7");

    event.Unsubscribe(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "ab7");
}

TEST_F(EventTest, RaisingCallsTheSubscribersThatItHadAtThatMoment)
{
    SubscriptionId once{};
    // The handler captures the id by reference because it is known only once Subscribe has
    // returned.
    once = event.Subscribe([&] {
        event.Unsubscribe(once);
        event.Unsubscribe(&a, &Listener::Hear);
        event.Subscribe(&b, &Listener::Hear);
    });
    event.Subscribe(&a, &Listener::Hear);

    // The first raise still reaches a, although it was unsubscribed before its turn, and leaves
    // out b, which joined during the raise.
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, ADestroyedReceiverIsSkippedAndItsSubscriptionsDoNotPileUp)
{
    const std::size_t before = EventBase::TotalSubscriptions();
    // By the time b has its turn it is gone, so nothing is heard. After a step and one more
    // subscription, the two dead entries no longer count.
    event.Subscribe(&a, [&] { DestroyImmediate(&a.Owner()), DestroyImmediate(&b); });
    event.Subscribe(&b, &Listener::Hear);
    EXPECT_EQ(Raise(), "");

    Step();
    event.Subscribe([] {});
    EXPECT_EQ(EventBase::TotalSubscriptions(), before + 1);
}

TEST_F(EventTest, AnEventMayBeDeletedByItsOwnHandler)
{
    auto doomed = std::make_unique<Event<>>();
    doomed->Subscribe([&] { doomed.reset(); });
    // This subscriber is still called after the first one has deleted the event, so a raise must
    // not depend on the event living to its end.
    doomed->Subscribe(&a, &Listener::Hear);
    doomed->Raise();
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace Olvane::Testing
