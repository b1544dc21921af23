#include "framework/Modules/Modals.h"
#include "framework/Modules/Overlays.h"
#include "platform/Core/Time.h"
#include "tests/framework/FrameworkTest.h"

namespace Olvane::Engine
{
namespace
{

class ModalsAndOverlaysTest : public FrameworkTest
{
protected:
    void SetUp() override
    {
        Boot();
        Journal::Follow(modals->ModalActivated, "opened");
        Journal::Follow(modals->ModalsDeactivated, "closed");
        Journal::Follow(overlays->OverlayActivated, "shown");
        Journal::Follow(overlays->OverlaysDeactivated, "hidden");
    }
};

TEST_F(ModalsAndOverlaysTest, EachIsSwitchedWithoutTouchingTheOthers)
{
    modals->SetModalActive<TellDialog>(true);
    modals->GetModal<AskDialog>()->SetActive(true);
    overlays->GetOverlay<StatusLayer>()->SetActive(true);
    EXPECT_THAT(modals->GetActiveModals(), ElementsAre(modals->GetModal<TellDialog>(), modals->GetModal<AskDialog>()));
    EXPECT_TRUE(overlays->GetOverlay<StatusLayer>()->Owner().IsActive());

    modals->SetModalActive<TellDialog>(false);
    overlays->SetOverlayActive<StatusLayer>(false);
    EXPECT_THAT(Journal::Take(), ElementsAre("TellDialog on", "opened TellDialog", "AskDialog on", "opened AskDialog",
                                             "StatusLayer on", "shown StatusLayer", "TellDialog off",
                                             "closed TellDialog", "StatusLayer off", "hidden StatusLayer"));
    EXPECT_TRUE(modals->GetModal<AskDialog>()->Owner().IsActive());
    EXPECT_FALSE(modals->GetModal<TellDialog>()->Owner().IsActive());
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(ModalsAndOverlaysTest, AModalKeepsTheDataOfItsLastChange)
{
    Modal& modal = *modals->GetModal<AskDialog>();
    modals->SetModalActive<AskDialog>(true, 1);
    modal.SetActive(true, 2);
    EXPECT_EQ(std::any_cast<int>(modal.Data()), 1);
    modals->SetModalActive<AskDialog>(false);
    EXPECT_FALSE(modal.Data().has_value());
}

TEST_F(ModalsAndOverlaysTest, ARefusalIsReportedAndReturnsFalse)
{
    modals->SetModalActive<AskDialog>(true);
    Journal::Take();

    EXPECT_FALSE(modals->SetModalActive<AskDialog>(true));
    EXPECT_EQ(TakeLogged(LogType::Warning, "Modals: Modal is already active."), 1);
    EXPECT_FALSE(overlays->SetOverlayActive<NotingPanel<Overlay>>(false));
    EXPECT_EQ(TakeLogged(LogType::Warning, "Overlays: Overlay is not active."), 1);
    EXPECT_FALSE(modals->SetModalActive<NotingPanel<Modal>>(true));
    EXPECT_EQ(TakeLogged(LogType::Exception, "'modal'"), 1);
    EXPECT_FALSE(overlays->SetOverlayActive<NotingPanel<Overlay>>(true));
    EXPECT_EQ(TakeLogged(LogType::Exception, "'overlay'"), 1);
    EXPECT_THAT([&] { modals->SetModalActive({}, true); }, RefusesArgument("modalType"));
    EXPECT_THAT([&] { overlays->OnOverlaySetActive({}, true); }, RefusesArgument("overlayType"));
    EXPECT_THAT(Journal::Take(), IsEmpty());
}

TEST_F(ModalsAndOverlaysTest, TwoDelayedActivationsAreUndoneByOneDeactivation)
{
    Time::SetScale(0);
    EXPECT_TRUE(overlays->SetOverlayActive(Type::Of<StatusLayer>(), true, 0.5));
    EXPECT_TRUE(overlays->SetOverlayActive(Type::Of<StatusLayer>(), true, 0.5));
    RunFor(0.5 - FrameLength);
    EXPECT_FALSE(overlays->IsOverlayActive<StatusLayer>());
    Step();
    EXPECT_TRUE(overlays->IsOverlayActive<StatusLayer>());

    overlays->SetOverlayActive<StatusLayer>(false);
    EXPECT_FALSE(overlays->IsOverlayActive<StatusLayer>());
}

TEST_F(ModalsAndOverlaysTest, DeactivatingAllSparesTheSkippedAndIsAnnouncedOnce)
{
    modals->SetModalActive<AskDialog>(true);
    modals->SetModalActive<TellDialog>(true);
    Journal::Take();

    modals->DeactivateAllModals({Type::Of<AskDialog>()});
    overlays->DeactivateAllOverlays();
    EXPECT_THAT(Journal::Take(), ElementsAre("TellDialog off", "closed TellDialog", "hidden"));
    EXPECT_TRUE(modals->IsModalActive<AskDialog>());
}

TEST_F(ModalsAndOverlaysTest, AHookThatThrowsDoesNotLeaveItsModalOutOfTheBooks)
{
    auto& modal = *modals->GetModal<AskDialog>();
    modal.WhenActivated = [] { throw Exception("broken"); };
    modals->SetModalActive<AskDialog>(true);
    EXPECT_EQ(TakeLogged(LogType::Exception, "broken"), 1);

    modal.SetActive(false);
    EXPECT_FALSE(modals->IsModalActive<AskDialog>());
}

} // namespace
} // namespace Olvane::Engine
