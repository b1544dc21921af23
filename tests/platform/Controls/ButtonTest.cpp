/*
 * Drives a button with simulated fingers and a mouse and counts the clicks that come out. The
 * button sits on a page of its own under the canvas, so a test can disturb the button, its page,
 * its group or the canvas separately. Input is handled by the step that follows it, which is also
 * when the clicks are raised, so a test sends its input first and then counts the clicks of the
 * next frame.
 */
#include "platform/Core/Time.h"
#include "platform/Scene/Destroy.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Controls/ToggleControl.h"
#include "tests/platform/Controls/ControlsTest.h"
#include "tests/support/InputDriver.h"

#include <map>

namespace Olvane::Testing
{

using namespace InputDriver;

class ButtonTest : public ControlsTest
{
protected:
    /// Ways to make a button deaf (with true) and to undo that (with false).
    std::map<std::string, std::function<void(bool)>> Obstacles()
    {
        // The cover is a later child of the canvas than the page, so it lies over the button. The
        // map hands out its entries in name order, which puts "covered" first, and its undo leaves
        // the cover letting touches through for the other obstacles.
        SceneObject& cover = AddPanel(canvas);
        return {{"switched off", [this](bool on) { button.SetSwitchedOn(!on); }},
                {"not interactable", [this](bool on) { button.SetInteractable(!on); }},
                {"inactive", [this](bool on) { page.SetActive(!on); }},
                {"group not interactable", [this](bool on) { group.SetInteractable(!on); }},
                {"group lets touches through", [this](bool on) { group.SetBlocksRaycasts(!on); }},
                {"raycaster off", [this](bool on) { canvas.Get<Raycaster>().SetSwitchedOn(!on); }},
                {"event system off", [this](bool on) { canvas.Get<EventSystem>().SetSwitchedOn(!on); }},
                {"covered", [&cover](bool on) { cover.Get<Image>().SetTakesTouches(on); }}};
    }

    int ClicksOfNextFrame()
    {
        clicks = 0;
        Step();
        return clicks;
    }

    Color Tint() const { return button.Owner().Get<Image>().Tint(); }
    float Scale() const { return button.Owner().LocalScale().x; }

    // The order matters, since the group and the button are made on the page while the members are
    // being initialized.
    SceneObject& page = AddPanel(canvas);
    CanvasGroup& group = page.Add<CanvasGroup>();
    Button& button = AddButton(page);
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOverIt)
{
    Swipe(Center, Elsewhere);
    Swipe(Elsewhere, Center);
    EXPECT_EQ(ClicksOfNextFrame(), 0);

    Swipe(Center, Center + Vector2(40, 0));
    EXPECT_EQ(ClicksOfNextFrame(), 1);

    // The pressed button shrinks away from under this one.
    Tap(Center + Vector2(99, 0));
    EXPECT_EQ(ClicksOfNextFrame(), 1);
}

TEST_F(ButtonTest, AnObstacleAtEitherEndOfThePressPreventsTheClick)
{
    for (const auto& [name, obstruct] : Obstacles())
        for (const bool atPress : {true, false})
        {
            SCOPED_TRACE(name + (atPress ? " at the press" : " at the release"));
            // With atPress true the obstacle is there for the press and gone for the release. With
            // false this call is merely the undo, and the obstacle arrives with the second call.
            obstruct(atPress);
            TouchDown(Center);
            Step();
            obstruct(!atPress);
            TouchUp(Center);
            EXPECT_EQ(ClicksOfNextFrame(), 0);

            // A page that has come back is touched once it has been seen again.
            obstruct(false);
            Step();
            EXPECT_EQ(Scale(), 1);
            EXPECT_EQ(Tint(), Color(1));
            Tap(Center);
            EXPECT_EQ(ClicksOfNextFrame(), 1);
        }
}

TEST_F(ButtonTest, APressDoesNotSurviveBeingHiddenOrTheBackground)
{
    TouchDown(Center);
    Step();
    // No step lies between hiding and showing, so the hiding itself has to drop the press;
    // comparing states once a frame would miss it.
    page.SetActive(false);
    page.SetActive(true);
    TouchUp(Center);
    EXPECT_EQ(ClicksOfNextFrame(), 0);

    TouchDown(Center);
    Application::Current().SetInBackground(true);
    TouchUp(Center);
    EXPECT_EQ(ClicksOfNextFrame(), 0);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonTest, ASecondFingerCanPressItButTwoOnItClickOnce)
{
    TouchDown(Elsewhere, 1);
    Tap(Center, 2);
    EXPECT_EQ(ClicksOfNextFrame(), 1);

    // Finger 2 is still down while finger 3 taps, so two releases over the button must add up to
    // one click.
    TouchDown(Center, 2);
    Tap(Center, 3);
    TouchUp(Center, 2);
    EXPECT_EQ(ClicksOfNextFrame(), 1);
}

TEST_F(ButtonTest, APageThatAppearsTakesNoTouchUntilItHasBeenDrawn)
{
    SceneObject& next = AddPanel(canvas);
    Button& nextButton = AddPanel(next).Add<Button>();
    next.SetActive(false);
    Step();
    int nextClicks = 0;
    nextButton.Clicked.Subscribe([&nextClicks] { ++nextClicks; });
    // The pages change while this frame's input is still being worked through. Fingers 3 and 4
    // then come down on the new page before it has been drawn, and the press that finger 3 holds
    // into the next frame stays void as well.
    button.Clicked.Subscribe([&] {
        page.SetActive(false);
        next.SetActive(true);
    });

    TouchDown(Elsewhere, 1);
    Tap(Center, 2);
    TouchDown(Center, 3);
    Tap(Center, 4);
    TouchUp(Center, 1);
    EXPECT_EQ(ClicksOfNextFrame(), 1);
    EXPECT_FALSE(nextButton.IsPressed());

    TouchUp(Center, 3);
    Step();
    EXPECT_EQ(nextClicks, 0);
    Tap(Center, 3);
    Step();
    EXPECT_EQ(nextClicks, 1);
}

TEST_F(ButtonTest, TheTopmostTakesTheTouchEvenWhenItIsDead)
{
    Button& above = AddPanel(button.Owner()).Add<Button>();
    above.SetSwitchedOn(false);
    Tap(Center);
    EXPECT_EQ(ClicksOfNextFrame(), 0);

    // Without a handler of its own, a child passes the touch up.
    DestroyImmediate(&above);
    Tap(Center);
    EXPECT_EQ(ClicksOfNextFrame(), 1);
}

TEST_F(ButtonTest, ShowsItsStateInTheSameFrameWhileTimeStandsStill)
{
    const Image& icon = AddPanel(button.Owner()).Get<Image>();
    // At scale zero no scaled time passes, so a fade driven by it would never leave its start. One
    // step has to reach the full state.
    Time::SetScale(0);

    MouseMove(Center);
    Step();
    EXPECT_EQ(Tint(), button.Look().hoverTint);

    MouseDown(Center);
    Step();
    EXPECT_EQ(icon.Tint(), button.Look().pressedTint);
    EXPECT_LT(Scale(), 1);

    button.SetInteractable(false);
    EXPECT_EQ(Tint(), button.Look().disabledTint);
    EXPECT_EQ(Scale(), 1);

    button.SetInteractable(true);
    MouseUp(Center);
    MouseMove(Elsewhere);
    EXPECT_EQ(ClicksOfNextFrame(), 0);
    EXPECT_EQ(Tint(), Color(1));
}

TEST_F(ButtonTest, AHandlerMayThrowOrDestroyTheWholeUi)
{
    button.Clicked.Subscribe([this] {
        // The fixture's subscriber has counted first, so the first tap throws, the second destroys
        // the canvas and the third finds nothing to hit. From then on the button and canvas
        // references are dead and must not be used.
        if (clicks == 1)
            throw Exception("boom");
        DestroyImmediate(&canvas);
    });
    for (int tap = 0; tap < 3; ++tap)
        Tap(Center);

    EXPECT_EQ(ClicksOfNextFrame(), 2);
    EXPECT_EQ(TakeLogged(LogType::Exception, "boom"), 1);
    Tap(Center);
    EXPECT_EQ(ClicksOfNextFrame(), 0);
}

TEST_F(ButtonTest, AToggleFlipsWithEachClick)
{
    auto& toggle = AddPanel(canvas).Add<ToggleControl>();
    toggle.CheckMark = toggle.Owner().CreateChild("Check");
    std::vector<bool> changes;
    toggle.ValueChanged.Subscribe([&](bool on) { changes.push_back(on); });

    // Neither call is a change to report: the first is silent and the second sets what is already
    // set. The taps therefore start from on and give false, true, false.
    toggle.SetOnSilently(true);
    toggle.SetOn(true);
    Step();
    for (int tap = 0; tap < 3; ++tap)
        Tap(Center);
    Step();

    EXPECT_THAT(changes, testing::ElementsAre(false, true, false));
    EXPECT_FALSE(toggle.CheckMark->IsActive());
}

} // namespace Olvane::Testing
