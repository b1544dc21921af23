#pragma once

#include "Scripts/Prelude.h"
#include "platform/Scene/Template.h"

/// The Templates of the shots. Their numbers are in Data/weapons.json.
namespace Ravelmor::Content::Bullets
{

Template& Laser();
Template& ChargedLaser();
Template& ExploderLaser();
Template& DeathWave();
Template& ShockWave();
Template& Area();

} // namespace Ravelmor::Content::Bullets
