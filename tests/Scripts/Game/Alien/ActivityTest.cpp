/*
 * Follows alien activities frame by frame: when they execute or announce a change, and where they
 * take the alien. The constructor boots a game with three waypoints and a bare target; Start then
 * builds an alien carrying the activity, aims it and runs it, and Step advances time. Speed 400 at
 * 10 units a frame makes a frame 0.025 long, and the authored times and frame counts below rest on
 * that.
 */
#include "Scripts/Game/Alien/AI/IntervalTimerActivity.h"
#include "Scripts/Game/Alien/AI/PatrolActivity.h"
#include "Scripts/Game/Alien/AI/RepeatingActivity.h"
#include "Scripts/Game/Alien/AI/RetreatActivity.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/GamePositions.h"
#include "tests/Scripts/Authoring.h"
#include "tests/Scripts/GameModeFixture.h"

namespace Ravelmor
{

namespace
{

using testing::ElementsAre;

class ActivityTest : public GameModeFixture
{
protected:
    ActivityTest()
    {
        // Has to be assigned before Boot, which runs it; `game` is read through `this` at that
        // moment, not when the lambda is made.
        customize = [this] {
            for (const auto& [name, x] : {std::pair("A", 0.0F), std::pair("B", 50.0F), std::pair("C", 100.0F)})
                game->GamePositions->Waypoints.emplace_back(SceneObject::Create(name))->SetPosition({x, 500, 0});
        };
        Boot();
        target = SceneObject::Create("Target").Add<BaseObject>();
    }

    /// Runs the activity on a new alien that starts 400 above its target and covers 10 units a frame.
    template <class T>
    T& Start(std::string_view json = "{}")
    {
        SceneObject& object = BuildObject([json](SceneObject& root) {
            AddAuthored<Alien>(root, R"({"Speed": 400})");
            AddAuthored<T>(root, json);
        });
        object.SetPosition({0, 400, 0});
        // A later Start in the same test replaces this reference, so AlienPosition follows the
        // newest alien.
        alien = object.Get<Alien>();
        alien->SetTarget(target.Get());
        object.Get<T>().Run();
        return object.Get<T>();
    }

    /// The frames, counted from 1, in which the activity executes.
    std::vector<int> ExecutionsOf(Activity& activity, int frames)
    {
        std::vector<int> executions;
        int frame = 1;
        // The callback reads `frame` by reference and so records the frame in progress. It refers
        // to locals, so it has to be unsubscribed before they go out of scope.
        const SubscriptionId id = activity.Executed.Subscribe([&] { executions.push_back(frame); });
        for (; frame <= frames; ++frame)
            Step();
        activity.Executed.Unsubscribe(id);
        return executions;
    }

    Vector3 AlienPosition() const { return alien->Owner().Position(); }

    Ref<BaseObject> target;
    Ref<Alien> alien;
};

TEST_F(ActivityTest, OnlyRealChangesOfStatusAreAnnounced)
{
    auto& activity = Start<Activity>();
    std::string heard;
    activity.Paused.Subscribe([&] { heard += 'p'; });
    activity.Resumed.Subscribe([&] { heard += 'r'; });
    activity.Stopped.Subscribe([&] { heard += 's'; });

    // Only the second, fourth and fifth calls are heard. The first Resume finds the activity
    // already running, and the three calls after the first Stop are silent, yet leave the status
    // at Running.
    for (const auto call : {&Activity::Resume, &Activity::Pause, &Activity::Pause, &Activity::Resume, &Activity::Stop,
                            &Activity::Stop, &Activity::Pause, &Activity::Resume})
        (activity.*call)();

    EXPECT_EQ(heard, "prs");
    EXPECT_EQ(activity.Status(), Activity::ActivityStatusEnum::Running);
}

TEST_F(ActivityTest, RepeatsAfterItsFirstDelayAndUpToItsCount)
{
    // An interval of 0.24 is up after 10 frames (0.25), a delay of 0.49 after 20 (0.5), and a draw
    // from 0.36 to 0.37 after 15 (0.375). A delay of -1 waits one interval first.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"({"Interval": 0.24})", {1, 11, 21, 31}},
        {R"({"Interval": 0.24, "FirstExecuteDelay": 0.49})", {20, 30}},
        {R"({"Interval": 0.24, "FirstExecuteDelay": -1})", {10, 20, 30}},
        {R"({"Interval": 0.24, "IsInfinite": false, "MaxExecutedCount": 2})", {1, 11}},
        {R"({"Interval": 0.24, "IsInfinite": false})", {1, 11, 21, 31}},
        {R"({"IsIntervalRandom": true, "MinInterval": 0.36, "MaxInterval": 0.37})", {1, 16, 31}},
    };
    for (const auto& [json, expected] : cases)
    {
        auto& activity = Start<RepeatingActivity>(json);
        EXPECT_EQ(ExecutionsOf(activity, 35), expected) << json;
        EXPECT_EQ(activity.Status(), Activity::ActivityStatusEnum::Running) << json;
    }
}

TEST_F(ActivityTest, ATimerCountsOnlyWhileRunningAndIsWoundUpByEachRun)
{
    // A draw between 0.48 and 0.49 takes 20 frames. 15 pass before the pause and the 40 paused
    // ones do not count, which leaves 5; the new Run needs the full 20 again.
    auto& timer = Start<IntervalTimerActivity>(R"({"MinIntervalTime": 0.48, "MaxIntervalTime": 0.49})");
    Step(15);
    timer.Pause();
    Step(40);
    timer.Resume();

    EXPECT_EQ(ExecutionsOf(timer, 30).size(), 5U);
    EXPECT_TRUE(timer.IsFinished());
    timer.Run();
    EXPECT_FALSE(timer.IsFinished());
    EXPECT_EQ(ExecutionsOf(timer, 30).size(), 20U);
}

TEST_F(ActivityTest, ADirectApproachHoldsWithinItsThreshold)
{
    Start<ApproachTargetActivity>(R"({"ProximityThreshold": 55})");
    Step(10);
    EXPECT_NEAR(AlienPosition().y, 300, 0.01);
    // At 60 the alien is still outside the threshold of 55, so it takes one more whole step to 50
    // and holds there for the remaining frames.
    Step(60);
    EXPECT_NEAR(AlienPosition().y, 50, 0.01);
}

TEST_F(ActivityTest, ASpiralKeepsItsCurveOverManyLives)
{
    auto& approach = Start<ApproachTargetActivity>(R"({"ApproachType": "Spiral", "RotationAngle": 60})");
    for (int life = 0; life < 12; ++life)
    {
        Step();
        const Vector3 moved = AlienPosition() - Vector3(0, 400, 0);
        EXPECT_NEAR(glm::length(moved), 10, 0.01);
        // Accepts 30 to 60 degrees off the straight way down, to either side.
        EXPECT_NEAR(glm::degrees(std::atan2(std::abs(moved.x), -moved.y)), 45, 15.01) << life;

        approach.Stop();
        alien->Owner().SetActive(false);
        alien->Owner().SetPosition({0, 400, 0});
        alien->Owner().SetActive(true);
        alien->SetTarget(target.Get());
        approach.Run();
    }
}

TEST_F(ActivityTest, ASidestepGoesAcrossTheWayAndDoesNotOutliveTheAlien)
{
    auto& approach = Start<ApproachTargetActivity>(
        R"({"ApproachType": "Dodge", "MinTimeToDodge": 0, "MaxTimeToDodge": 0, "MaxDodgeDistance": 1e9})");
    Step(2);
    EXPECT_NEAR(std::abs(AlienPosition().x), 40, 0.01);
    EXPECT_EQ(AlienPosition().y, 400);
    ASSERT_TRUE(approach.IsDodging());

    // The activity is not stopped by the test; deactivating the alien has to end the dodge.
    alien->Owner().SetActive(false);
    EXPECT_FALSE(approach.IsDodging());
}

TEST_F(ActivityTest, AnOrderedPatrolStartsAtItsThirdWaypointAndGoesRound)
{
    auto& patrol = Start<PatrolActivity>(R"({"Waypoints": ["A", "B", "C"]})");
    Step();
    std::vector<std::string> reached;
    patrol.WaypointReached.Subscribe([&](const std::string& name) { reached.push_back(name); });
    // The way to C is about 141 units, then 100 to A, 50 to B and 50 to C: some 35 frames. The
    // next A would take 10 more, so 43 frames in all end between the two.
    Step(42);

    EXPECT_THAT(reached, ElementsAre("C", "A", "B", "C"));
}

TEST_F(ActivityTest, WithNowhereToGoTheAlienStaysPut)
{
    for (const char* json : {"{}", R"({"Waypoints": ["missing", "lost"]})"})
    {
        Start<PatrolActivity>(json);
        Step(5);
        EXPECT_EQ(AlienPosition(), Vector3(0, 400, 0)) << json;
    }
    Start<RetreatActivity>();
    alien->SetTarget(nullptr);
    Step(5);
    EXPECT_EQ(AlienPosition(), Vector3(0, 400, 0));
}

TEST_F(ActivityTest, ARetreatLeavesOnTheAliensSideAndItsMarkerGoesWithTheAlien)
{
    for (const auto& [startX, endX] : {std::pair(0.0F, -50.0F), std::pair(1.0F, 51.0F)})
    {
        Start<RetreatActivity>();
        // Moved after Run, so the side has to follow from where the alien stands once frames pass.
        // Zero counts as left.
        alien->Owner().SetPosition({startX, 400, 0});
        Step(5);
        EXPECT_NEAR(glm::distance(AlienPosition(), Vector3(endX, 400, 0)), 0, 0.01);

        const Ref<SceneObject> marker = alien->RetreatPoint();
        ASSERT_TRUE(marker);
        alien->Owner().SetActive(false);
        Step();
        EXPECT_FALSE(marker);
    }
}

} // namespace

} // namespace Ravelmor
