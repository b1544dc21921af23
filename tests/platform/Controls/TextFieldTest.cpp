/*
 * Types into a text field through simulated taps and keys and checks its text, its caret, the
 * lines it submits and when it holds the focus. A recording keyboard is installed as the text
 * input device, so a test can see whether editing has opened or closed it. Ending an edit by Enter
 * or by a press elsewhere submits the line, while hiding or disabling the field drops it.
 */
#include "platform/Input/TextInputDevice.h"
#include "tests/platform/Controls/ControlsTest.h"
#include "tests/support/InputDriver.h"

namespace Olvane::Testing
{

using namespace InputDriver;
using testing::ElementsAre;
using testing::IsEmpty;

class TextFieldTest : public ControlsTest
{
protected:
    struct ScreenKeyboard : TextInputDevice
    {
        void Start() override { isShown = true; }
        void Stop() override { isShown = false; }

        bool isShown = false;
    };

    // The field member is initialized before this body runs, so the field exists before the
    // keyboard is installed. IsKeyboardShown casts without a check and relies on this
    // installation.
    TextFieldTest() { TextInputDevice::Install(std::make_unique<ScreenKeyboard>()); }

    static bool IsKeyboardShown() { return static_cast<ScreenKeyboard&>(TextInputDevice::Current()).isShown; }
    float CaretX() const { return field.Label->Owner().FindChild("Caret")->Position().x; }

    TextField& field = AddTextField();
};

TEST_F(TextFieldTest, EditsFromAClickUntilEnterOrAPressElsewhere)
{
    TypeText("unheard");
    Tap(Center);
    Step();
    EXPECT_TRUE(field.Placeholder->IsActive());
    EXPECT_TRUE(EventSystem::IsEditingText() && IsKeyboardShown());

    TypeText("one");
    PressKey(Key::Enter);
    TypeText("unheard");
    Step();
    EXPECT_FALSE(field.Placeholder->IsActive());
    EXPECT_FALSE(EventSystem::IsEditingText() || IsKeyboardShown());

    Tap(Center);
    TypeText(" two");
    Tap(Elsewhere);
    Tap(Elsewhere);
    Step();
    // The text stays in the field, so the second edit continues at its end. The second tap
    // elsewhere finds no edit to end and adds no entry.
    EXPECT_THAT(endedEdits, ElementsAre("one", "one two"));
}

TEST_F(TextFieldTest, EditsWholeCharactersWithinTheLimit)
{
    field.SetLengthLimit(5);
    field.RefusedCharacters = "`";
    Tap(Center);
    TypeText("é`日\xFF\n🙂bcd");
    Step();
    // The limit counts characters and not bytes. The refused mark, the broken byte and the line
    // break are dropped, and the d would be a sixth character.
    EXPECT_EQ(field.Text(), "é日🙂bc");

    // Delete at the end does nothing. Two steps left and Backspace remove the emoji, Backspace at
    // the start does nothing, and Delete removes the é, which leaves 日bc with the caret after 日.
    // Of the four characters typed next, two fit.
    for (const Key key : {Key::Delete, Key::LeftArrow, Key::LeftArrow, Key::Backspace, Key::Home, Key::Backspace,
                          Key::Delete, Key::RightArrow})
        PressKey(key);
    TypeText("ñxyz");
    Step();
    EXPECT_EQ(field.Text(), "日ñxbc");
}

TEST_F(TextFieldTest, ScrollsToKeepTheCaretInView)
{
    const std::string line = "the quick brown fox jumps över the lazy dog";
    Tap(Center);
    TypeText(line);
    Step();
    EXPECT_TRUE(line.ends_with(field.Label->Text()));
    EXPECT_THAT(CaretX(), testing::AllOf(testing::Gt(Center.x + 60), testing::Le(Center.x + 100)));

    const std::string shown = field.Label->Text();
    PressKey(Key::LeftArrow);
    Step();
    EXPECT_EQ(field.Label->Text(), shown);

    // This is one unit inside the left edge, so the tap puts the caret before the first visible
    // character.
    Tap(Center - Vector2(99, 0));
    TypeText("|");
    Step();
    EXPECT_EQ(field.Label->Text(), "|" + shown);

    PressKey(Key::Home);
    Step();
    EXPECT_EQ(field.Label->Text(), field.Text());
    EXPECT_NEAR(CaretX(), Center.x - 100, 3);
}

TEST_F(TextFieldTest, BeingHiddenOrDisabledStopsTheEditingWithoutSubmitting)
{
    Tap(Center);
    Step();
    field.SetInteractable(false);
    EXPECT_FALSE(EventSystem::IsEditingText() || IsKeyboardShown());

    field.SetInteractable(true);
    Tap(Center);
    Step();
    field.Owner().SetActive(false);
    EXPECT_FALSE(EventSystem::IsEditingText() || IsKeyboardShown());

    Tap(Elsewhere);
    Step();
    EXPECT_THAT(endedEdits, IsEmpty());
}

TEST_F(TextFieldTest, AHandlerCanTakeTheFocusBackWithAClickOfItsOwn)
{
    std::vector<bool> wasChangingSelection;
    PointerEvent click;
    field.EditEnded.Subscribe([&] {
        // Enter ends the edit outside a selection change, whereas the tap elsewhere ends it in the
        // midst of one. Taking the focus back has to work in both cases.
        wasChangingSelection.push_back(EventSystem::Current()->IsChangingSelection());
        field.SetText("");
        field.OnPointerClick(click);
    });

    field.OnPointerClick(click);
    TypeText("a");
    PressKey(Key::Enter);
    TypeText("b");
    Tap(Elsewhere);
    Step();
    TypeText("c");
    Step();

    EXPECT_THAT(endedEdits, ElementsAre("a", "b"));
    EXPECT_THAT(wasChangingSelection, ElementsAre(false, true));
    EXPECT_EQ(field.Text(), "c");
}

TEST_F(TextFieldTest, ACommandLineEditsAsSoonAsItIsShownAndAfterEnter)
{
    field.KeepsFocus = true;
    // The field is hidden and shown again with KeepsFocus set, because it is the showing that
    // starts the edit; this test has no tap. Enter leaves the text in place, so the second line is
    // "ab".
    field.Owner().SetActive(false);
    field.Owner().SetActive(true);
    Step();
    TypeText("a");
    PressKey(Key::Enter);
    TypeText("b");
    PressKey(Key::Enter);
    Step();
    EXPECT_THAT(endedEdits, ElementsAre("a", "ab"));
}

} // namespace Olvane::Testing
