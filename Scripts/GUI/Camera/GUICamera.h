#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Ravelmor
{

/// Marks the object of the menu's camera.
class GUICamera final : public BehaviourAware
{
};

} // namespace Ravelmor
