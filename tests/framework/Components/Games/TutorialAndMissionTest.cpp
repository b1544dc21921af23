/*
 * Runs tutorials and missions inside a booted sample game and compares what they write to the
 * Journal. Tutorial steps note their start and finish, and the Ended event notes whether the last
 * step was reached. Missions run within a level, so their tests start a run first and then check
 * how ending, pausing and replacing them interact with that level and with the frame.
 * Journal::Take is compared as a whole, so an extra entry fails a test just as a missing one does.
 */
#include "framework/Components/Games/Mission.h"
#include "framework/Components/Games/Tutorial.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

class TutorialTest : public FrameworkTest
{
protected:
    // Boots the game first because the tutorial is created through it. Each of the three steps
    // captures its name by value, since the loop variable is gone by the time the callbacks run.
    void SetUp() override
    {
        Boot();
        game->CreateTutorial<Tutorial>();
        tutorial = game->Tutorial();
        tutorial->Ended.Subscribe([](bool completed) { Journal::Note(completed ? "completed" : "abandoned"); });

        std::vector<Tutorial::StepActions> steps;
        for (const std::string name : {"a", "b", "c"})
            steps.emplace_back([name] { Journal::Note("start " + name); }, [name] { Journal::Note("finish " + name); });
        tutorial->SetSteps(steps);
    }

    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, RunsItsStepsInOrderAndTellsWhetherItReachedTheLast)
{
    EXPECT_TRUE(tutorial->Begin());
    EXPECT_FALSE(tutorial->Begin());
    // Run finishes the current step and starts the next, so three steps take four calls: the first
    // starts a, the second finishes a and starts b, the third moves on to c, and the fourth
    // finishes c and completes the tutorial.
    for (int run = 0; run < 4; ++run)
        tutorial->Run();
    EXPECT_THAT(Journal::Take(),
                ElementsAre("start a", "finish a", "start b", "finish b", "start c", "finish c", "completed"));
    EXPECT_FALSE(tutorial->End());

    tutorial->Begin();
    tutorial->Run();
    tutorial->FinishCurrentStep();
    // Step a is already finished here, so End adds no second "finish a" and reports the tutorial
    // as abandoned.
    EXPECT_TRUE(tutorial->End());
    EXPECT_THAT(Journal::Take(), ElementsAre("start a", "finish a", "abandoned"));
}

TEST_F(TutorialTest, AReplacedTutorialLastsUntilTheFrameEndsAndItsStepsFindItMissing)
{
    const std::shared_ptr<TutorialStep> kept = tutorial->Steps()[0];
    const std::weak_ptr<TutorialStep> dropped = tutorial->Steps()[2];
    // The replacement is created from inside the old tutorial's own End, so the old object must
    // remain usable until that call has returned.
    tutorial->Ended.Subscribe([this] { game->CreateTutorial<Tutorial>(); });
    tutorial->Begin();
    tutorial->Run();
    tutorial->End();

    EXPECT_NE(game->Tutorial(), tutorial);
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_EQ(tutorial->CurrentStepIndex(), -1);
    // Holding a step does not hold its tutorial. The step treats a replaced tutorial as missing at
    // once, even though the object exists until the frame ends.
    EXPECT_THROW(kept->Tutorial().IsActive(), NullReferenceException);
    EXPECT_FALSE(dropped.expired());
    // The end of the frame frees the old tutorial and with it the step list, the last owner of the
    // step watched by dropped.
    Step();
    EXPECT_TRUE(dropped.expired());
    EXPECT_THROW(kept->Tutorial().IsActive(), NullReferenceException);
}

TEST_F(TutorialTest, JumpsOnlyForward)
{
    const Tutorial::StepList steps = tutorial->Steps();
    tutorial->Begin();
    tutorial->Run();
    // Jumping from a to c leaves a without a finish entry and never starts b. Afterwards c is
    // refused as the current step and b as one already passed.
    tutorial->Run(steps[2]);
    EXPECT_THAT([&] { tutorial->Run(steps[2]); }, FailsWith("specificStep already assigned."));
    EXPECT_THAT([&] { tutorial->Run(steps[1]); }, FailsWith("Tutorial step was already assigned."));
    EXPECT_THAT(Journal::Take(), ElementsAre("start a", "start c"));
}

TEST_F(TutorialTest, AStepThatEndsItStartsNoOther)
{
    // Replaces the callback that would have noted "finish a". The second Run finishes a, which
    // ends the tutorial, and b must then not start.
    tutorial->Steps()[0]->OnFinishedFn = [this] { tutorial->End(); };
    tutorial->Begin();
    tutorial->Run();
    tutorial->Run();
    EXPECT_THAT(Journal::Take(), ElementsAre("start a", "abandoned"));
}

TEST_F(TutorialTest, AMissingStepIsAMissingObjectAndTheNextRunGoesPastIt)
{
    Tutorial::StepList steps = tutorial->Steps();
    steps[1] = nullptr;
    tutorial->SetSteps(steps);
    tutorial->Begin();
    tutorial->Run();
    // Finishes a and moves on to the empty slot before it throws. The index has therefore
    // advanced, and the next Run starts c instead of failing on the same slot.
    EXPECT_THROW(tutorial->Run(), NullReferenceException);
    tutorial->Run();
    EXPECT_THAT(Journal::Take(), ElementsAre("start a", "finish a", "start c"));
}

TEST_F(TutorialTest, RefusesWhatDoesNotFitItsState)
{
    EXPECT_THAT([&] { tutorial->Run(); }, FailsWith("Tutorial is not active."));
    tutorial->Begin();
    // The tutorial is active but no step has been started, so there is no current step to finish.
    EXPECT_THAT([&] { tutorial->FinishCurrentStep(); }, RefusesArgument("CurrentStep"));
    EXPECT_THAT([&] { tutorial->SetSteps(Tutorial::StepList()); }, FailsWith("Tutorial is active."));
    // A tutorial built directly has had no SetSteps call, and Begin refuses it.
    EXPECT_THAT([&] { Tutorial(*game).Begin(); }, FailsWith("Steps cannot be null."));
}

class NotingMission : public Mission
{
public:
    using Mission::Mission;

    void Pause(bool /*pauseStatus*/) override { Journal::Note(Name() + " paused"); }
    void Update() override { Journal::Note(Name() + " updated"); }
};

using MissionTest = FrameworkTest;

TEST_F(MissionTest, FollowsItsLevelAndFailsWhenTheLevelEndsFirst)
{
    Boot();
    StartRun();
    Level& level = *game->Level();
    level.BeginMission<NotingMission>("first");
    EXPECT_THAT([&] { level.BeginMission<NotingMission>("early"); }, FailsWith("Mission has not ended."));
    level.Mission()->End(true);
    // The first result stands: a later End neither changes the success nor notes another "mission
    // ended".
    level.Mission()->End(false);
    EXPECT_TRUE(level.Mission()->HasSucceeded());

    level.BeginMission<NotingMission>("second");
    Step();
    level.Pause(true);
    // Ends the mission that is still running, and as a failure. The mission is told of the pause
    // and of the end before the level notes its own.
    level.End();
    EXPECT_TRUE(level.Mission()->HasEnded());
    EXPECT_FALSE(level.Mission()->HasSucceeded());
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("mission ended", "second updated", "second paused", "level paused",
                                             "mission ended", "End", "HomePage on"));
}

TEST_F(MissionTest, AReplacedMissionLastsUntilTheFrameEnds)
{
    Boot();
    StartRun();
    Level& level = *game->Level();
    level.BeginMission<NotingMission>("first");
    Mission* first = level.Mission();
    const Ref<Mission> firstRef = first;
    first->End(true);
    level.BeginMission<NotingMission>("second");

    // The Ref counts the replaced mission as gone immediately, while the plain pointer can still
    // be read because the object lasts until the frame ends.
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(level.Mission()->Name(), "second");
    EXPECT_EQ(first->Name(), "first");
    EXPECT_TRUE(first->HasSucceeded());
    EXPECT_EQ(first->Level(), &level);
}

} // namespace
} // namespace Olvane::Engine
