/*
 * Hands a mode's name, progress type and scene names to an archive; derived modes can extend this.
 */
#include "framework/Components/Games/GameModeMeta.h"

#include "platform/Storage/Archive.h"

namespace Olvane::Engine
{

void GameModeMeta::Serialize(Archive& archive)
{
    archive.Field("Name", Name);
    archive.Field("LevelProgressType", LevelProgressType);
    archive.Field("SceneNames", SceneNames);
}

} // namespace Olvane::Engine
