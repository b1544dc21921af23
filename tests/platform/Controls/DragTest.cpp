/*
 * Checks what happens when a press turns into a drag: who keeps the press, what the drag handlers
 * are told, and how a slider turns finger positions into values. Several moves within one frame
 * arrive as a single drag. Calls and values are recorded in order, so an extra notification fails
 * a test just as a missing one does.
 */
#include "platform/UI/Controls/Slider.h"
#include "tests/platform/Controls/ControlsTest.h"
#include "tests/support/InputDriver.h"

#include <fmt/core.h>

namespace Olvane::Testing
{

using namespace InputDriver;
using testing::ElementsAre;
using testing::FloatEq;

namespace
{

struct DragRecorder : SceneComponent, PotentialDragHandler, BeginDragHandler, DragHandler, EndDragHandler
{
    void OnInitializePotentialDrag(PointerEvent&) override { calls.emplace_back("potential"); }
    void OnBeginDrag(PointerEvent&) override { calls.emplace_back("begin"); }
    void OnDrag(PointerEvent& event) override { calls.push_back(fmt::format("drag {:.0f}", event.movement.x)); }
    void OnEndDrag(PointerEvent&) override { calls.emplace_back("end"); }

    std::vector<std::string> calls;
};

} // namespace

class DragTest : public ControlsTest
{
protected:
    static Vector2 Right(float distance) { return Center + Vector2(distance, 0); }

    Slider& AddSlider()
    {
        auto& slider = AddPanel(canvas).Add<Slider>();
        slider.Fill = AddPanel(slider.Owner()).Get<LayoutRect>().Place(RectLayout::Stretched());
        slider.Knob = AddPanel(slider.Owner(), {0, 0}, {20, 20}).Get<LayoutRect>();
        slider.ValueChanged.Subscribe([this](float value) { values.push_back(value); });
        return slider;
    }

    std::vector<float> values;
};

TEST_F(DragTest, DraggingAParentPastTheThresholdTakesThePressFromItsButton)
{
    SceneObject& list = AddPanel(canvas);
    const auto& recorder = list.Add<DragRecorder>();
    const Button& button = AddButton(list);
    Step();

    TouchDown(Center);
    TouchMove(Right(5));
    Step();
    EXPECT_TRUE(button.IsPressed());

    TouchMove(Right(20));
    TouchMove(Right(30));
    Step();
    EXPECT_FALSE(button.IsPressed());

    TouchUp(Right(32));
    Step();
    // The moves to 20 and 30 fall in one frame and give one drag of 30, counted from the press and
    // so including the first 5. The release at 32 adds the last 2 before the end.
    EXPECT_THAT(recorder.calls, ElementsAre("potential", "begin", "drag 30", "drag 2", "end"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(DragTest, ASliderFollowsItsFirstFingerWithOneChangeAFrame)
{
    const Slider& slider = AddSlider();
    Step();

    TouchDown(Right(-80));
    TouchMove(Right(-60));
    TouchMove(Right(-50));
    Step(2);
    EXPECT_EQ(slider.Knob->Owner().Position().x, Right(-50).x);
    EXPECT_EQ(slider.Fill->Size().x, 50);

    Tap(Right(90), 1);
    Step();
    TouchMove(Right(-48));
    Step();
    TouchUp({700, 0});
    Step();
    Swipe(Right(80), Center);
    Step();
    // The slider runs from -100 to 100 around the centre, so -50 gives 50 / 200 = 0.25 and -48
    // gives 0.26. The release far to the right is clamped to 1. The tap of finger 1 adds nothing
    // while the first finger holds the slider.
    EXPECT_THAT(values, ElementsAre(0.25F, FloatEq(0.26F), 1, 0.5F));
}

TEST_F(DragTest, ASliderSetFromCodeStaysInRangeAndNotifiesOnlyOfChanges)
{
    Slider& slider = AddSlider();
    slider.SetValueSilently(0.5F);
    for (const float value : {0.5F, 7.0F, 1.0F, std::nanf(""), -1.0F})
        slider.SetValue(value);
    // From 0.5, setting 0.5 changes nothing, 7 is clamped to 1, the 1 after it is no change, NaN
    // reports nothing and -1 is clamped to 0.
    EXPECT_THAT(values, ElementsAre(1, 0));
}

} // namespace Olvane::Testing
