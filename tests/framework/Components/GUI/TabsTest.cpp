/*
 * Exercises a tab row through its public calls and compares the stream of state changes it raises.
 * The fixture builds a scene with an App and a row of three children, then records each
 * TabStateChanged as an index and state pair in a shared list. Tests clear that list after their
 * setup, so that a comparison covers just the calls under test.
 */
#include "framework/Components/GUI/Tabs.h"

#include "framework/Modules/App.h"
#include "platform/UI/Controls/Button.h"
#include "tests/support/EngineTest.h"

namespace Olvane::Engine
{
namespace
{

/// Three tabs, of which the last has no button.
class TabsTest : public Testing::EngineTest
{
protected:
    using State = Tabs::TabStateEnum;
    using Changes = std::vector<std::pair<int, State>>;

    TabsTest()
    {
        LoadScene([this](Scene& scene) {
            scene.CreateObject("App").Add<App>().Meta = Asset::Create<AppMeta>("Meta");
            SceneObject& row = scene.CreateObject("Row");
            row.CreateChild("First").Add<Button>();
            row.CreateChild("Second").Add<Button>();
            row.CreateChild("Third");
            tabs = row.Add<Tabs>();
            // The row is its own tab parent, so its three children become tabs 0, 1 and 2.
            tabs->TabsParentGo = row;
            tabs->TabStateChanged.Subscribe([this](int index, State state) { changes.emplace_back(index, state); });
        });
    }

    Ref<Tabs> tabs;
    Changes changes;
};

TEST_F(TabsTest, SelectingATabReleasesEverySelectedOneFirstAndLeavesDisabledOnes)
{
    EXPECT_EQ(tabs->GetSelectedTabIndex(), 0);
    // Setting a state directly does not release tab 0, so two tabs are now selected.
    // ToggleSelectedTab(2) then has to release both, in index order, before it selects its own.
    tabs->SetTabState(1, State::Selected);
    changes.clear();

    EXPECT_TRUE(tabs->ToggleSelectedTab(2));
    EXPECT_EQ(changes, (Changes{{0, State::Active}, {1, State::Active}, {2, State::Selected}}));
    EXPECT_EQ(tabs->GetSelectedTabIndex(), 2);

    tabs->SetTabState(2, State::Disabled);
    // With no tab selected the index is -1, which is not a valid argument for the calls that take
    // an index.
    EXPECT_EQ(tabs->GetSelectedTabIndex(), -1);
    tabs->ToggleSelectedTab(0);
    EXPECT_EQ(tabs->GetTabState(2), State::Disabled);
}

TEST_F(TabsTest, AButtonFollowsItsTabsStateUnlessToldNotTo)
{
    const Button& button = *tabs->GetTabButton(1);

    tabs->SetTabState(1, State::Disabled);
    EXPECT_FALSE(button.IsInteractable());
    tabs->SetTabState(1, State::Active);
    EXPECT_TRUE(button.IsInteractable());

    tabs->SetAutoDisableButtons(false);
    // With the automatic link off, the tab still becomes disabled but its button keeps the
    // interactable state it had.
    tabs->SetTabState(1, State::Disabled);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(TabsTest, RefusalsAreReportedAndChangeNothing)
{
    tabs->SetTabState(1, State::Disabled);
    changes.clear();

    EXPECT_FALSE(tabs->SetTabState(1, State::Disabled));
    // Tab 0 is selected from the start, so this is refused for the same reason as the call before
    // it, which makes two equal warnings.
    EXPECT_FALSE(tabs->ToggleSelectedTab(0));
    EXPECT_EQ(TakeLogged(LogType::Warning, "Tab state is already set."), 2);
    EXPECT_FALSE(tabs->ToggleSelectedTab(1));
    EXPECT_EQ(TakeLogged(LogType::Warning, "Tab is disabled."), 1);
    // Indices run from 0 to 2. One outside that range throws, whereas a refused state change
    // returns false and logs a warning.
    EXPECT_THROW(tabs->ToggleSelectedTab(3), ArgumentOutOfRangeException);
    EXPECT_THROW(tabs->SetTabState(-1, State::Active), ArgumentOutOfRangeException);
    EXPECT_EQ(changes, Changes());
}

TEST_F(TabsTest, NeedAParent)
{
    const auto& orphan = SceneObject::Create("Orphan").Add<Tabs>();
    Step();

    EXPECT_EQ(TakeLogged(LogType::Exception, "TabsParentGo"), 1);
    EXPECT_FALSE(orphan.IsPopulated());
}

} // namespace
} // namespace Olvane::Engine
