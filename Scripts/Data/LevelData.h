#pragma once

#include "Scripts/Prelude.h"

#include <optional>
#include <string>

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// What a level file says about itself.
struct LevelMetadata
{
    std::string Name;
    std::string Description;

    /// A GUID in text form.
    std::string Code;

    LevelMetadata Clone() const { return *this; }
    void Serialize(Archive& archive);
};

/// The contents of a level file.
struct LevelData
{
    std::optional<LevelMetadata> Meta;

    LevelData Clone() const { return *this; }
    void Serialize(Archive& archive);
};

} // namespace Ravelmor
