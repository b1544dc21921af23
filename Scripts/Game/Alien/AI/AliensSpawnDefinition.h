#pragma once

#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "platform/Scene/Asset.h"

namespace Ravelmor
{

/// A batch of aliens as an asset of its own.
class AliensSpawnDefinition final : public DataAsset, public SpawnAliensActivity::AliensSpawnData
{
};

} // namespace Ravelmor
