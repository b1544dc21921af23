#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Asset.h"

#include <string>
#include <vector>

namespace Olvane::Engine
{

enum class LevelProgressTypeEnum
{
    Undefined,
    ScoreBased,
    DistanceBased
};

/// Base of a way to play a game: its level scenes, and what it takes to get from one level to the next.
class GameModeMeta : public DataAsset
{
public:
    /// The mode's name. The asset's own is `Asset::Name()`.
    std::string Name;
    LevelProgressTypeEnum LevelProgressType = LevelProgressTypeEnum::Undefined;

    /// Indexed by scene id.
    std::vector<std::string> SceneNames;

    virtual float GetDistanceToNextLevel(int /*level*/) const { return 0; }
    virtual int GetScoreToNextLevel(int /*level*/) const { return 0; }

    virtual void Serialize(Archive& archive);

protected:
    GameModeMeta() = default;
};

} // namespace Olvane::Engine
