#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor::Content
{

/// Makes the object the planet that the player defends, as Data/planet.json tunes it.
void BuildPlanet(SceneObject& root);

} // namespace Ravelmor::Content
