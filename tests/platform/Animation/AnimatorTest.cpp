/*
 * Exercises the two players of animation clips: Animator, which moves between named states, and
 * ClipPlayer, which plays clips on request. Both sit on the root and reach the body by path, and a
 * pose is the rest value combined with the track. Expected positions therefore start from x = 10:
 * a quarter of the slide gives 10 + 25 = 35 and half gives 10 + 50 = 60. Events are collected in
 * notes, whose order and number are compared.
 */
#include "platform/Animation/Animator.h"

#include "platform/Animation/Animated.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Core/Time.h"
#include "platform/Scene/Destroy.h"
#include "platform/UI/Image.h"
#include "tests/allocations/AllocationCounter.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Testing
{
namespace
{

using testing::ElementsAre;

class AnimationTest : public EngineTest
{
protected:
    // The body rests away from zero, so an offset added to the rest differs from a position that
    // replaces it.
    AnimationTest() { body.SetLocalPosition(Vector2(10, 0)); }

    /// Moves the body 100 to the right in a second.
    static AnimationClip& Slide()
    {
        return AnimationClip::Create("slide").Animate("Rig/Body", Animated::Offset(), {{0, {0, 0}}, {1, {100, 0}}});
    }

    std::function<void(SceneObject&)> Note(const std::string& text)
    {
        return [this, text](SceneObject& /*object*/) { notes.push_back(text); };
    }

    float BodyX() const { return std::round(body.LocalPosition().x); }

    // References are bound in the order declared: image needs body, and both players need root, so
    // this order must stay.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& body = root.CreateChild("Rig").CreateChild("Body");
    Image& image = body.Add<Image>();
    Animator& animator = root.Add<Animator>().AddRestState("idle");
    ClipPlayer& player = root.Add<ClipPlayer>();
    std::vector<std::string> notes;
};

TEST_F(AnimationTest, TracksEaseFromRestAndHoldTheirLastPose)
{
    body.SetLocalScale({2, 4, 1});
    player.AddClip(Slide()
                       .Animate("Rig/Body", Animated::Scale(), {{0, 0}, {1, 2, Easing::QuadraticIn}})
                       .Animate("Rig/Body", Animated::Fill(), {{0.75F, 0.25F}, {1, 0}})
                       .Animate("Rig", Animated::Active(), {{0, true}, {0.75F, false}})
                       .Animate(Animated::Rotation(), {{0, 0}, {1, 90}}));

    player.Play();
    // Play shows the first pose at once, without a step. The scale track multiplies x and y of the
    // rest and leaves z at 1.
    EXPECT_EQ(body.LocalScale(), Vector3(0, 0, 1));

    RunFor(0.5);
    EXPECT_EQ(BodyX(), 60);
    // Quadratic easing at half time gives 2 * 0.25 = 0.5, and 0.5 times the rest height of 4 is 2.
    EXPECT_NEAR(body.LocalScale().y, 2, 0.001);
    EXPECT_NEAR(root.LocalRotation(), 45, 0.001);
    // The first fill key lies at 0.75, and its value already applies before that time.
    EXPECT_EQ(image.FillAmount(), 0.25F);
    EXPECT_TRUE(body.IsActiveInScene());

    RunFor(1);
    EXPECT_EQ(BodyX(), 110);
    EXPECT_FALSE(body.IsActiveInScene());
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, InterruptingOrDisablingPutsEverythingBackAtRest)
{
    image.SetColor({0, 1, 0, 0.5F});
    animator.AddState("hit", Slide()
                                 .Animate("Rig/Body", Animated::Tint(), {{0, {1, 0, 0, 1}}})
                                 .Animate("Rig/Body", Animated::Alpha(), {{0, 1}, {1, 0}})
                                 .Animate("Rig", Animated::Active(), {{0, false}}));
    const std::function<void()> interruptions[] = {[&] { animator.Play("idle"); }, [&] { root.SetActive(false); }};
    for (const auto& interrupt : interruptions)
    {
        for (int hit = 0; hit < 3; ++hit)
        {
            animator.Play("hit");
            RunFor(0.25);
            // Every hit starts again from the rest, so repeated interruptions give 35 each time
            // instead of adding up.
            EXPECT_EQ(BodyX(), 35);
        }
        interrupt();
        EXPECT_EQ(BodyX(), 10);
        EXPECT_EQ(image.Color(), Color(0, 1, 0, 0.5F));
        // Asks the rig for its own flag, since the second interruption leaves the root switched
        // off.
        EXPECT_TRUE(body.Parent()->IsActive());
    }
}

TEST_F(AnimationTest, WhatOtherCodeWritesBecomesTheRest)
{
    animator.AddState("slide", Slide()).Play("slide");
    // Written while the slide stands at offset 0, so 500 becomes the new rest: half-way gives 500
    // + 50, and idle returns to 500, not 10.
    body.SetLocalPosition(Vector2(500, 0));
    RunFor(0.5);
    EXPECT_EQ(BodyX(), 550);

    animator.Play("idle");
    EXPECT_EQ(BodyX(), 500);
}

TEST_F(AnimationTest, StatesLeadOnAndTheFirstPlaysOnEveryEnable)
{
    animator.AddState("slide", Slide(), "loop").AddState("loop", Slide().Loop());
    animator.Play("slide", 0.5F);
    EXPECT_EQ(BodyX(), 60);

    // Half a second finishes the slide begun at its middle, which leaves 2.25 laps of the loop.
    // Normalized time goes on counting laps, while the pose uses the fraction: 10 + 25.
    RunFor(0.5 + 2.25);
    EXPECT_EQ(animator.CurrentStateName(), "loop");
    EXPECT_NEAR(animator.NormalizedTime(), 2.25, 0.001);
    EXPECT_EQ(BodyX(), 35);

    root.SetActive(false);
    // A request made while the object is off has no effect and is not kept for later: enabling
    // starts the first state.
    animator.Play("slide", 0.5F);
    EXPECT_EQ(BodyX(), 10);
    root.SetActive(true);
    EXPECT_EQ(animator.CurrentStateName(), "idle");
}

TEST_F(AnimationTest, AStateAskedForByAnEarlierHookShowsItsFirstPoseInThatFrame)
{
    class Opener final : public SceneComponent
    {
        void OnAwaken() override { Owner().FindInChildren<Animator>()->Play("open"); }
    };
    AnimationClip& grow = AnimationClip::Create("grow").Animate(Animated::Scale(), {{0, 0.5F}, {1, 1}});
    Ref<SceneObject> panel;

    LoadScene([&](Scene& scene) {
        panel = scene.CreateObject("Page").Add<Opener>().Owner().CreateChild("Panel");
        panel->Add<Animator>().AddRestState("idle").AddState("open", grow);
    });

    // The first key of grow is 0.5. Opener, on the parent, asked for the state in OnAwaken, and
    // the pose shows without a Step in between.
    EXPECT_EQ(panel->LocalScale().x, 0.5F);
}

TEST_F(AnimationTest, EventsAreCalledOnceALapInOrderAndOnlyByAStep)
{
    // Events are added out of order, yet called by time. The last one sets the length to 0.5, so
    // 0.75 seconds is a lap and a half: start, soon and end, then start and soon.
    player.AddClip(
        AnimationClip::Create("beat").At(0.5F, Note("end")).At(0, Note("start")).At(0.01F, Note("soon")).Loop());

    player.Play();
    EXPECT_TRUE(notes.empty());
    RunFor(0.75);

    EXPECT_THAT(notes, ElementsAre("start", "soon", "end", "start", "soon"));
}

TEST_F(AnimationTest, AnEventMayTakeOverAndThenNothingElseOfItsClipHappens)
{
    const std::function<void(SceneObject&)> takeovers[] = {
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { DestroyImmediate(&object); },
        [](SceneObject& object) { object.Get<Animator>().Play("idle"); },
    };
    for (const auto& takeover : takeovers)
    {
        // A takeover may disable or destroy its object, so each round uses an object of its own.
        Animator& own = SceneObject::Create("Own").Add<Animator>().AddRestState("idle");
        // Both events fall at 0.1, and b would follow the end of a. Once the takeover has run,
        // neither the second event nor the next state may leave a note.
        own.AddState("a", AnimationClip::Create("a").At(0.1F, takeover).At(0.1F, Note("later event")), "b");
        own.AddState("b", AnimationClip::Create("b").At(0, Note("next state")));
        own.Play("a");
        RunFor(0.5);
    }
    EXPECT_TRUE(notes.empty());
}

TEST_F(AnimationTest, HandlersAreFoundOnTheObjectOrAbove)
{
    struct Listener final : SceneComponent
    {
        void OnEnd() { ++calls; }
        int calls = 0;
    };
    // There is no Listener on the body or above it yet, so the call fails with a logged exception
    // naming the type. The one added later to the root, two levels up, is found.
    body.Add<ClipPlayer>().AddClip(AnimationClip::Create("a").At(0, &Listener::OnEnd)).Play();
    Step();
    EXPECT_EQ(TakeLogged(LogType::Exception, "Listener"), 1);

    const auto& listener = root.Add<Listener>();
    body.Get<ClipPlayer>().Play();
    Step(3);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(AnimationTest, APauseStopsAllButRealTimeAndMovingByHandKeepsTheEvents)
{
    Time::SetScale(0);
    animator.AddState("wait", AnimationClip::Create("wait").At(0.5F, Note("passed")).LastFor(1)).Play("wait");
    player.AddClip(Slide()).UseRealTime();
    player.Play();
    RunFor(0.5);
    EXPECT_EQ(animator.NormalizedTime(), 0);
    EXPECT_EQ(BodyX(), 60);

    // Moving to 0.75 by hand passes the event at 0.5, which is called at the next step even though
    // scaled time stands still.
    animator.Play("wait", 0.75F);
    Step();
    EXPECT_THAT(notes, ElementsAre("passed"));
}

TEST_F(AnimationTest, AClipPlayerPlaysOnStopsAndRewinds)
{
    player.AddClip(Slide().At(1, Note("end"))).PlayOnEnable().SetSwitchedOn(false);
    player.SetSwitchedOn(true);
    RunFor(0.25);
    // Asking for the clip that is already playing does not restart it: 0.25 run plus 0.25 added
    // reaches 60, where a restart would give 35.
    player.Play("slide");
    player.SetClipTime(player.ClipTime() + 0.25F);
    EXPECT_EQ(BodyX(), 60);

    // Stopping keeps the pose and drops the event still to come at 1; rewinding is what restores
    // the rest.
    player.Stop();
    RunFor(1);
    EXPECT_EQ(BodyX(), 60);
    EXPECT_TRUE(notes.empty());

    player.Rewind();
    EXPECT_EQ(BodyX(), 10);
    EXPECT_FALSE(player.IsPlaying("slide"));
}

TEST_F(AnimationTest, MistakesInAuthoringComeToLight)
{
    AnimationPlayer::NameMissed().Subscribe(
        [&](const AnimationPlayer& /*player*/, std::string_view name) { notes.emplace_back(name); });
    animator.Play("typo");
    EXPECT_THAT(notes, ElementsAre("typo"));
    EXPECT_EQ(animator.CurrentStateName(), "idle");

    player.AddClip(Slide().Animate("Rig/Nobody", Animated::Scale(), {{0, 1}})).Play();
    EXPECT_EQ(TakeLogged(LogType::Error, "Rig/Nobody"), 1);
    // Keys out of order in time are refused while the clip is being authored, whereas a path that
    // leads nowhere is only logged.
    EXPECT_THROW(Slide().Animate(Animated::Scale(), {{1, 1}, {0, 0}}), ArgumentException);
}

TEST_F(AnimationTest, ItOutlivesItsTargetsAndItsClip)
{
    AnimationClip& clip = Slide();
    player.AddClip(clip).Play();
    // From here on body and image refer to destroyed objects and must not be used; the player
    // itself carries on.
    DestroyImmediate(&body);
    Step(2);
    EXPECT_TRUE(player.IsPlaying());

    DestroyImmediate(&clip);
    Step(2);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimationTest, PlayingAndSteppingAllocateNothing)
{
    animator.AddState("slide", Slide(), "loop").AddState("loop", Slide().At(0, [](SceneObject& /*object*/) {}).Loop());
    // Lets one-time allocations happen before the count is taken. The three seconds then cover the
    // slide, the change to loop and two laps with an event.
    Step(2);
    const std::size_t before = AllocationCount();

    animator.Play("slide");
    RunFor(3);

    EXPECT_EQ(AllocationCount(), before);
}

} // namespace
} // namespace Olvane::Testing
