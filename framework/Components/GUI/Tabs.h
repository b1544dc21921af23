#pragma once

#include "framework/BehaviourAware.h"

#include <vector>

namespace Olvane::Platform
{
class Button;
} // namespace Olvane::Platform

namespace Olvane::Engine
{

/// Keeps the states of a row of tabs: the direct children of `TabsParentGo` on its first frame, of which the first is
/// selected. An index outside the tabs throws `ArgumentOutOfRangeException`.
class Tabs : public BehaviourAware
{
public:
    enum class TabStateEnum
    {
        Active,
        Disabled,
        Selected
    };

    Event<> Populated;
    /// Raised with the tab's index and its new state.
    Event<int, TabStateEnum> TabStateChanged;

    Ref<SceneObject> TabsParentGo;

    /// Whether `SetTabState` also disables and enables the tab's button.
    bool AutoDisableButtons() const { return _autoDisableButtons; }
    void SetAutoDisableButtons(bool autoDisable) { _autoDisableButtons = autoDisable; }

    bool IsPopulated() const { return _isPopulated; }
    int TabCount() const { return static_cast<int>(_tabStates.size()); }

    /// The first tab that is selected, or -1.
    int GetSelectedTabIndex() const;
    TabStateEnum GetTabState(int index) const { return _tabStates[SlotOf(index)]; }
    /// Null for a tab without one.
    Button* GetTabButton(int index) const { return _tabButtons[SlotOf(index)].Get(); }

    /// Touches no other tab, so several may end up selected. Warns and returns false when nothing changes.
    bool SetTabState(int index, TabStateEnum state);
    /// Makes this the only selected tab. Warns and returns false when it is selected already, or disabled.
    bool ToggleSelectedTab(int index);

protected:
    void OnAwaken() override;
    void OnStarted() override;

private:
    void Populate();
    std::size_t SlotOf(int index) const;
    void ChangeState(int index, TabStateEnum state);

    std::vector<Ref<Button>> _tabButtons;
    std::vector<TabStateEnum> _tabStates;
    bool _autoDisableButtons = false;
    bool _isPopulated = false;
};

} // namespace Olvane::Engine
