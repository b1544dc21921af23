/*
 * Checks the input actions by driving simulated touches and keys through the engine and stepping
 * it so that they are delivered. The tests cover separate sets side by side, the key of an action,
 * and the lifetime of callback listeners.
 */
#include "Scripts/InputActions.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InputDriver.h"

#include <set>

namespace Ravelmor
{

namespace
{

using InputActionsTest = Olvane::Testing::EngineTest;
namespace InputDriver = Olvane::Testing::InputDriver;

struct TouchListener : InputActions::IWeaponsActions
{
    int contacts = 0;

    void OnPrimaryPosition(const InputContext& /*context*/) override {}
    void OnPrimaryContact(const InputContext& /*context*/) override { ++contacts; }
    void OnClick(const InputContext& /*context*/) override {}
};

TEST_F(InputActionsTest, EachSetHearsATouchWhateverTheOthersDo)
{
    std::array<InputActions, 3> sets;
    std::array<std::vector<Vector2>, 3> releases;
    for (std::size_t index = 0; index < sets.size(); ++index)
    {
        auto& weapons = sets[index].Weapons();
        // The index is copied because the loop variable changes and is gone by the time a release
        // arrives.
        weapons.PrimaryContact().Canceled.Subscribe(
            [&, index] { releases[index].push_back(weapons.PrimaryPosition().ReadVector2()); });
        sets[index].Enable();
    }
    sets[1].Disable();

    InputDriver::Swipe({10, 20}, {300, 400});
    Step();

    // The position read during the release is already the end of the swipe, not its start.
    EXPECT_THAT(releases[0], testing::ElementsAre(Vector2(300, 400)));
    EXPECT_THAT(releases[1], testing::IsEmpty());
    EXPECT_EQ(releases[2], releases[0]);
}

TEST_F(InputActionsTest, EachKeyPerformsItsOwnAction)
{
    InputActions actions;
    std::vector<std::string> performed;
    std::set<std::string> ids;
    for (InputAction* action : actions)
    {
        action->Performed.Subscribe([&performed, action] { performed.push_back(action->Name()); });
        ids.insert(action->Id());
    }
    actions.Enable();
    Step();
    // Drops whatever the first frame after enabling performed, so that the comparison sees just
    // the key presses below.
    performed.clear();

    for (const char key : std::string_view("`09qwertyu1234szxpmvk"))
        InputDriver::PressKey(KeyOf(static_cast<char32_t>(key)));
    Step();

    // The order matters: the first three keys perform these three actions, and the remaining ones
    // go through the DevTools actions as they are listed.
    std::vector<std::string> expected{"Toggle Console", "SpeedUpTime", "SpeedDownTime"};
    for (const InputAction& action : actions.DevTools().Get().Actions())
        expected.push_back(action.Name());
    EXPECT_EQ(performed, expected);
    // The set swallows duplicates, so two actions sharing an id would bring the count below 26.
    EXPECT_EQ(ids.size(), 26U);
}

TEST_F(InputActionsTest, AListenerHearsEveryPhaseOnceUntilItIsReplaced)
{
    InputActions actions;
    TouchListener first;
    TouchListener second;
    actions.Weapons().Enable();
    actions.Weapons().AddCallbacks(first);
    // Adding the same listener again must not double its calls: one tap gives three contact
    // phases, hence 3 and not 6.
    actions.Weapons().AddCallbacks(first);
    InputDriver::Tap({5, 5});
    Step();

    actions.Weapons().SetCallbacks(&second);
    InputDriver::Tap({5, 5});
    Step();

    actions.Dispose();
    InputDriver::Tap({5, 5});
    Step();

    EXPECT_EQ(first.contacts, 3);
    EXPECT_EQ(second.contacts, 3);
    EXPECT_THROW(actions.Weapons().Click(), NullReferenceException);
}

} // namespace

} // namespace Ravelmor
