#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/GUI/Screen.h"

namespace Ravelmor
{

/// A page that is opened from the main menu and leads back to it.
class SubMenuScreen : public Screen
{
public:
    void OnBackClick();

protected:
    SubMenuScreen() = default;
};

} // namespace Ravelmor
