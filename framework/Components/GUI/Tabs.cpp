/*
 * Builds the row of tabs at the start and keeps a button reference and a state for each tab under
 * the same index. Later changes go through `ChangeState`, which stores the new state before
 * raising `TabStateChanged`. The initial states are set without that event.
 */
#include "framework/Components/GUI/Tabs.h"

#include "framework/Modules/App.h"
#include "framework/Texts.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Controls/Button.h"

#include <algorithm>

namespace Olvane::Engine
{

namespace
{

bool RefuseTabChange(std::string_view reason)
{
    if (App::Instance() != nullptr)
        App::LogWarning(Texts::Tags::Tabs, reason);
    return false;
}

} // namespace

void Tabs::OnAwaken()
{
    BehaviourAware::OnAwaken();
    // Overwrites a value set before this hook runs.
    _autoDisableButtons = true;
}

void Tabs::OnStarted()
{
    Populate();
    BehaviourAware::OnStarted();
}

int Tabs::GetSelectedTabIndex() const
{
    const auto selected = std::ranges::find(_tabStates, TabStateEnum::Selected);
    return selected != _tabStates.end() ? static_cast<int>(selected - _tabStates.begin()) : -1;
}

bool Tabs::SetTabState(int index, TabStateEnum state)
{
    if (GetTabState(index) == state)
        return RefuseTabChange(Texts::Errors::TabStateIsAlreadySet);

    // Only `Disabled` blocks the button; `Active` and `Selected` both leave it usable.
    if (Button* button = GetTabButton(index); button != nullptr && _autoDisableButtons)
        button->SetInteractable(state != TabStateEnum::Disabled);
    ChangeState(index, state);
    return true;
}

bool Tabs::ToggleSelectedTab(int index)
{
    if (GetTabState(index) == TabStateEnum::Selected)
        return RefuseTabChange(Texts::Errors::TabStateIsAlreadySet);
    if (GetTabState(index) == TabStateEnum::Disabled)
        return RefuseTabChange(Texts::Errors::TabIsDisabled);

    // Does not stop at the first match, because `SetTabState` may have left several selected. With
    // tab 0 selected and `index` 2, listeners hear (0, Active) and then (2, Selected).
    for (int other = 0; other < TabCount(); ++other)
        if (GetTabState(other) == TabStateEnum::Selected)
            ChangeState(other, TabStateEnum::Active);
    ChangeState(index, TabStateEnum::Selected);
    return true;
}

void Tabs::Populate()
{
    if (!TabsParentGo)
        throw ArgumentNullException("TabsParentGo");
    for (const SceneObject* tab : TabsParentGo->Children())
    {
        // A child without a button still gets an entry, which keeps both lists aligned.
        _tabButtons.emplace_back(tab->Find<Button>());
        _tabStates.push_back(_tabStates.empty() ? TabStateEnum::Selected : TabStateEnum::Active);
    }
    Populated.Raise();
    _isPopulated = true;
}

std::size_t Tabs::SlotOf(int index) const
{
    // With three tabs, 0 to 2 pass and 3 throws.
    if (index < 0 || index >= TabCount())
        throw ArgumentOutOfRangeException("index");
    return static_cast<std::size_t>(index);
}

void Tabs::ChangeState(int index, TabStateEnum state)
{
    _tabStates[SlotOf(index)] = state;
    TabStateChanged.Raise(index, state);
}

} // namespace Olvane::Engine
