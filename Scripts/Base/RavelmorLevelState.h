#pragma once

#include "Scripts/Prelude.h"
#include "framework/Components/Games/LevelState.h"

#include <optional>
#include <string>
#include <vector>

namespace Ravelmor
{

/// The stored state of the level, with the codes of the levels that are done.
class RavelmorLevelState final : public LevelState
{
public:
    /// Absent until the first level is done.
    std::optional<std::vector<std::string>> LevelsDone;

    void Serialize(Archive& archive) override;
    static void Describe(TypeDescription& type);

    void SetLevelDone(const std::string& levelCode);
    bool IsLevelDone(const std::string& levelCode) const;
    void ResetLevelsDone();
};

} // namespace Ravelmor
