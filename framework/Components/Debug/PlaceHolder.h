#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneComponent.h"

namespace Olvane::Engine
{

/// Marks the hint that an empty command line shows.
class PlaceHolder : public SceneComponent
{
};

} // namespace Olvane::Engine
