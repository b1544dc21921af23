#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Asset.h"

#include <string>

namespace Olvane::Engine
{

/// Names a game and its four scores and currencies.
class GameMeta : public DataAsset
{
public:
    std::string Id;

    /// The game's name. The asset's own is `Asset::Name()`.
    std::string Name;
    std::string Currency1Name;
    std::string Currency2Name;
    std::string Currency3Name;
    std::string Currency4Name;
    std::string Score1Name;
    std::string Score2Name;
    std::string Score3Name;
    std::string Score4Name;

    void Serialize(Archive& archive);
};

} // namespace Olvane::Engine
