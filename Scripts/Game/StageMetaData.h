#pragma once

#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Prelude.h"

#include <string>
#include <vector>

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// A group of like aliens within a `WaveMetaData`.
struct AlienWaveMetadata
{
    AlienTypeEnum AlientType = AlienTypeEnum::Basic;
    int Count = 0;
    std::string SpawnAreaId;

    void Serialize(Archive& archive);
};

/// A wave as plain data.
struct WaveMetaData
{
    int Id = 0;
    float SpawnTime = 0;
    std::vector<AlienWaveMetadata> Groups;

    void Serialize(Archive& archive);
};

/// A stage as plain data.
struct StageMetaData
{
    int Id = 0;
    std::string Title;
    bool AutoSave = false;
    bool IsTutorial = false;
    std::vector<WaveMetaData> WavesData;

    void Serialize(Archive& archive);
};

} // namespace Ravelmor
