#include "framework/Modules/Inputs.h"

#include "platform/Input/InputQueue.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace Olvane::Engine
{
namespace
{

class InputsTest : public Testing::EngineTest
{
protected:
    Inputs& StartPolling(bool onTouchDevice)
    {
        host.isMobile = onTouchDevice;
        RestartEngine();
        SceneObject::Create("Inputs").Add<Inputs>();

        Inputs& inputs = *Inputs::Instance();
        inputs.SetAutoPollPressed(true);
        inputs.SetAutoPollHeld(true);
        inputs.SetAutoPollReleased(true);
        inputs.Pressed.Subscribe([this](int button) { _heard += fmt::format("[pressed {}]", button); });
        inputs.Held.Subscribe([this](const Containers::TupleValue<int, Vector3>& held) {
            _heard += fmt::format("[held {} at {}]", held.Item1(), held.Item2().x);
        });
        inputs.Released.Subscribe([this](int button) { _heard += fmt::format("[released {}]", button); });
        return inputs;
    }

    /// Runs one frame with this input, and returns the events that it raised.
    std::string Poll(const auto&... input)
    {
        (InputQueue::Current().Push({input}), ...);
        Step();
        return std::exchange(_heard, {});
    }

private:
    std::string _heard;
};

TEST_F(InputsTest, AMouseButtonIsPressedOnceHeldThroughoutAndReleasedOnce)
{
    Inputs& inputs = StartPolling(false);

    EXPECT_EQ(Poll(MouseButtonEvent{MouseButton::Right, true, {10, 0}}), "[pressed 1][held 1 at 10]");
    EXPECT_EQ(Poll(MouseMoveEvent{{30, 0}}), "[held 1 at 30]");
    EXPECT_FALSE(inputs.IsHeld(-1) || inputs.IsHeld(3));

    inputs.SetAutoPollHeld(false);
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(Poll(MouseButtonEvent{MouseButton::Right, false, {30, 0}}), "[released 1]");
    EXPECT_EQ(Poll(), "");
}

TEST_F(InputsTest, AFrameSeesHowFarTheMouseHasMovedSinceTheLastPoll)
{
    struct Watcher final : SceneComponent
    {
        void OnFrame() override { delta = Inputs::Instance()->GetDeltaPosition(0); }
        Vector3 delta{0};
    };
    StartPolling(false);
    const auto& watcher = SceneObject::Create("Watcher").Add<Watcher>();

    Poll(MouseMoveEvent{{10, 20}});
    EXPECT_EQ(watcher.delta, Vector3(10, 20, 0));
    Poll(MouseMoveEvent{{13, 16}});
    EXPECT_EQ(watcher.delta, Vector3(3, -4, 0));
}

TEST_F(InputsTest, OnATouchDeviceAnIndexIsAPlaceInTheListOfTouches)
{
    const Inputs& inputs = StartPolling(true);

    EXPECT_EQ(Poll(TouchEvent{7, TouchPhase::Began, {10, 5}}), "[pressed 0]");
    EXPECT_EQ(inputs.GetPosition(1), Vector3(0));
    EXPECT_EQ(inputs.GetDeltaPosition(-1), Vector3(0));

    EXPECT_EQ(Poll(TouchEvent{3, TouchPhase::Began, {50, 5}}), "[held 0 at 10][pressed 1]");
    EXPECT_EQ(Poll(TouchEvent{7, TouchPhase::Ended, {10, 5}}, TouchEvent{3, TouchPhase::Moved, {60, 8}}),
              "[released 0][held 1 at 60]");
    EXPECT_EQ(inputs.GetDeltaPosition(1), Vector3(10, 3, 0));
    EXPECT_EQ(Poll(TouchEvent{3, TouchPhase::Canceled, {60, 8}}), "[released 0]");
}

} // namespace
} // namespace Olvane::Engine
