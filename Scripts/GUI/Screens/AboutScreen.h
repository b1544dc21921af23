#pragma once

#include "Scripts/GUI/Screens/SubMenuScreen.h"

namespace Ravelmor
{

/// The page that explains the game.
class AboutScreen final : public SubMenuScreen
{
};

} // namespace Ravelmor
