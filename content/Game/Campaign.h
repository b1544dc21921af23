#pragma once

#include "Scripts/Game/GamePositions.h"
#include "platform/Storage/DataFile.h"

namespace Ravelmor::Content
{

/// Adds the stages and their waves, all inactive, with the two collections that gather them. A wave is named after its
/// place, as in "stage2wave1"; its tuning overrides are stored under that name.
void AddCampaign(SceneObject& game, const GamePositions& positions, const DataNode& campaign);

} // namespace Ravelmor::Content
