/*
 * Checks the modal that puts logged engine errors on the screen. Report raises a message as the
 * engine's log would, the modal hears it, opens by way of Modals and writes it to its label. The
 * fixture builds the smallest scene for this, then switches on the handling of exceptions and
 * raises the debug level, since at level 0 the modal stays closed.
 */
#include "framework/Components/Debug/EngineExceptionsModal.h"

#include "framework/Modules/App.h"
#include "framework/Modules/Modals.h"
#include "platform/UI/Controls/Button.h"
#include "platform/UI/TextLabel.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine
{
namespace
{

/// The modal's object stays active while it is closed, so that it listens.
class EngineExceptionsModalTest : public Testing::EngineTest
{
protected:
    EngineExceptionsModalTest()
    {
        auto& meta = Asset::Create<AppMeta>("Meta");
        meta.ModalsAutoActivateSceneObjects = false;
        meta.ActivateDeactivateGUIOnStartup = false;
        LoadScene([&](Scene& scene) {
            scene.CreateObject("App").Add<App>().Meta = meta;
            SceneObject& parent = scene.CreateObject("Modals");
            parent.Add<Modals>().ModalsParentGo = parent;
            modal = parent.CreateChild("Errors").Add<EngineExceptionsModal>();
            label = modal->Owner().CreateChild("Text").Add<TextLabel>();
            button = modal->Owner().CreateChild("Close").Add<Button>();
        });
        modal->HandleExceptions = true;
        App::Instance()->SetDebugLevel(1);
    }

    void Report(LogType type, const std::string& text = "boom")
    {
        EngineLog::MessageLogged().Raise({type, text, "at X"});
        // Takes the message back out of the log, so that later counts cover what the modal itself
        // caused.
        TakeLogged(type, text);
    }

    Ref<EngineExceptionsModal> modal;
    Ref<TextLabel> label;
    Ref<Button> button;
};

TEST_F(EngineExceptionsModalTest, ShowsTheFirstMessageUntilItsButtonClosesIt)
{
    // Opening the modal has to drop this listener, or the click below would fail the test.
    button->Clicked.Subscribe([] { ADD_FAILURE() << "an earlier listener was kept"; });

    Report(LogType::Exception);
    Report(LogType::Exception, "second");
    // The second message came while the modal was open, so it left the text alone and caused one
    // warning.
    EXPECT_EQ(label->Text(), "Exception:boom\nat X\n");
    EXPECT_EQ(TakeLogged(LogType::Warning, "Modal is already active."), 1);

    button->Clicked.Raise();
    EXPECT_FALSE(modal->IsActive());

    modal->HandleErrors = true;
    Report(LogType::Error, "third");
    // The new text replaces the old one instead of being added to it.
    EXPECT_EQ(label->Text(), "Error:third\nat X\n");
}

TEST_F(EngineExceptionsModalTest, IgnoresOtherKindsAndEverythingWhileOffDuty)
{
    // The fixture enables exceptions alone, so none of these four kinds opens the modal.
    for (const LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log})
        Report(type);

    modal->SetSwitchedOn(false);
    Report(LogType::Exception);
    // Switching it on again does not bring up what was reported in the meantime.
    modal->SetSwitchedOn(true);

    App::Instance()->SetDebugLevel(0);
    Report(LogType::Exception);

    EXPECT_FALSE(modal->IsActive());
}

TEST_F(EngineExceptionsModalTest, AFailureToOpenIsNotAnsweredWithAnotherAttempt)
{
    LoadScene([](Scene& scene) {
        scene.CreateObject("App").Add<App>().Meta = Asset::Create<AppMeta>("Meta");
        // The parent is an empty object, so the modal below is not among its children and cannot
        // be opened.
        scene.CreateObject("Modals").Add<Modals>().ModalsParentGo = scene.CreateObject("None");
        scene.CreateObject("Unregistered").Add<EngineExceptionsModal>().HandleExceptions = true;
    });
    App::Instance()->SetDebugLevel(1);

    Report(LogType::Exception);

    // The failure to open is logged as an exception, which is the very kind this modal handles. A
    // count of one shows that it did not answer its own failure, which would repeat without end.
    EXPECT_EQ(TakeLogged(LogType::Exception, "modal"), 1);
}

} // namespace
} // namespace Olvane::Engine
