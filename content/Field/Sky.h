#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor::Content
{

/// The nebula and its twinkling stars, around the middle of the screen.
void AddSky(SceneObject& parent);

/// The sky behind the menu, with a planet's limb at its foot.
void AddMenuSky(SceneObject& parent);

} // namespace Ravelmor::Content
