#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/GUI/Screen.h"

namespace Ravelmor
{

/// A page to show while a scene loads.
class LoadingScreen final : public Screen
{
};

} // namespace Ravelmor
