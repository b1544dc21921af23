#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/Games/GameModeMeta.h"

namespace Ravelmor
{

/// The game's one mode. Its first scene name is that of the level scene.
class RavelmorGameModeMeta final : public GameModeMeta
{
};

} // namespace Ravelmor
