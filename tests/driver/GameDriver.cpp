/*
 * Finds widgets by name in the live UI tree and touches them through simulated input. TryTap
 * relies on CanTap, which relies on FindWidget, and each of them searches afresh, so no widget is
 * remembered from one call to the next. The other functions read the running game or draw a swipe.
 */
#include "tests/driver/GameDriver.h"

#include "framework/Modules/GUI.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/Controls/Control.h"
#include "platform/UI/Controls/Raycaster.h"
#include "platform/UI/TextLabel.h"

#include <algorithm>

namespace Ravelmor::GameDriver
{

namespace
{

/// A control wins over a page or a label of the same name.
void FindBelow(SceneObject& object, std::string_view name, SceneObject*& found)
{
    // An inactive object hides everything below it, so its active children are not searched
    // either.
    if (!object.IsActive())
        return;
    // The first match in depth-first order stays, unless it has no control and a later one has.
    if (object.Name() == name && (found == nullptr || (!found->Find<Control>() && object.Find<Control>())))
        found = &object;
    for (SceneObject* child : object.Children())
        FindBelow(*child, name, found);
}

} // namespace

RavelmorGame& CurrentGame()
{
    return dynamic_cast<RavelmorGame&>(*Ref(Game::Instance()));
}

RavelmorLevel& CurrentLevel()
{
    return *Ref(CurrentGame().RavelmorLevel());
}

SceneObject* FindWidget(std::string_view name)
{
    SceneObject* found = nullptr;
    FindBelow(GUI::Instance()->Owner(), name, found);
    return found;
}

bool CanTap(std::string_view name)
{
    const SceneObject* widget = FindWidget(name);
    // A dialog over the widget's middle makes another object the topmost, and the answer is then
    // no. A touched caption inside a button still counts, through its parents.
    const SceneObject* touched = widget != nullptr ? Raycaster::FindTopmost(widget->Position()) : nullptr;
    const Control* control = touched != nullptr ? touched->FindInParents<Control>() : nullptr;
    return control != nullptr && &control->Owner() == widget && control->AcceptsInput();
}

bool TryTap(std::string_view name)
{
    if (!CanTap(name))
        return false;
    Olvane::Testing::InputDriver::Tap(FindWidget(name)->Position());
    return true;
}

const WeaponUI* ButtonOf(const Weapon& weapon)
{
    for (const WeaponUI* button : FindAllInScenes<WeaponUI>())
        if (button->Weapon.Get() == &weapon)
            return button;
    return nullptr;
}

bool ShowsText(std::string_view text)
{
    return std::ranges::any_of(FindAllInScenes<TextLabel>(),
                               [&](const TextLabel* label) { return label->Text().find(text) != std::string::npos; });
}

void SwipeThrough(Vector2 first, Vector2 second)
{
    constexpr float Overshoot = 30;
    // Equal points give no direction to normalize, so the swipe runs along x: (100, 50) twice
    // becomes (70, 50) to (130, 50).
    const Vector2 way = first == second ? Vector2(1, 0) : glm::normalize(second - first);
    Olvane::Testing::InputDriver::Swipe(first - way * Overshoot, second + way * Overshoot);
}

} // namespace Ravelmor::GameDriver
