#pragma once

#include "Scripts/Game/WeaponsCollection.h"

namespace Ravelmor::Content
{

/// Adds the roster with its five weapons, as Data/weapons.json tunes them. The HUD adds the charging laser's ring.
WeaponsCollection& AddWeapons(SceneObject& game);

} // namespace Ravelmor::Content
