#pragma once

#include "Scripts/Prelude.h"
#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

namespace Ravelmor
{

/// A part of the play field where aliens appear.
class SpawnArea : public SceneComponent
{
public:
    virtual Vector2 GenerateSpawnPoint() const = 0;
};

} // namespace Ravelmor
