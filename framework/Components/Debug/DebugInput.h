#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Engine
{

/// Marks the console's command line.
class DebugInput : public SceneComponent
{
};

} // namespace Olvane::Engine
