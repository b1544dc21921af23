/*
 * Stores a panel's state before calling the hook, which thus reads the new value.
 */
#include "framework/Components/GUI/Panel.h"

namespace Olvane::Engine
{

void Panel::ChangeState(bool value)
{
    _isActive = value;
    if (value)
        OnActivated();
    else
        OnDeactivated();
}

} // namespace Olvane::Engine
