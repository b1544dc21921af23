/*
 * Passes stage descriptions to an archive, nested as stage, waves and alien groups. The key
 * strings name the stored fields, so renaming one loses the match with data saved under the old
 * key.
 */
#include "Scripts/Game/StageMetaData.h"

#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void AlienWaveMetadata::Serialize(Archive& archive)
{
    archive.Field("AlientType", AlientType);
    archive.Field("Count", Count);
    archive.Field("SpawnAreaId", SpawnAreaId);
}

void WaveMetaData::Serialize(Archive& archive)
{
    archive.Field("Id", Id);
    archive.Field("SpawnTime", SpawnTime);
    archive.Field("Groups", Groups);
}

void StageMetaData::Serialize(Archive& archive)
{
    archive.Field("Id", Id);
    archive.Field("Title", Title);
    archive.Field("AutoSave", AutoSave);
    archive.Field("IsTutorial", IsTutorial);
    archive.Field("WavesData", WavesData);
}

} // namespace Ravelmor
