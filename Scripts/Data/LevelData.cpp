/*
 * Ties the members of a level file to their keys, with the metadata nested under one of them.
 */
#include "Scripts/Data/LevelData.h"

#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void LevelMetadata::Serialize(Archive& archive)
{
    archive.Field("Name", Name);
    archive.Field("Description", Description);
    archive.Field("Code", Code);
}

void LevelData::Serialize(Archive& archive)
{
    archive.Field("Meta", Meta);
}

} // namespace Ravelmor
