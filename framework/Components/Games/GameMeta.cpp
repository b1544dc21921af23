/*
 * Hands a game's id, its name and the names of its currencies and scores to an archive, under keys
 * written out as text, so renaming a member leaves its key unchanged.
 */
#include "framework/Components/Games/GameMeta.h"

#include "platform/Storage/Archive.h"

namespace Olvane::Engine
{

void GameMeta::Serialize(Archive& archive)
{
    archive.Field("Id", Id);
    archive.Field("Name", Name);
    archive.Field("Currency1Name", Currency1Name);
    archive.Field("Currency2Name", Currency2Name);
    archive.Field("Currency3Name", Currency3Name);
    archive.Field("Currency4Name", Currency4Name);
    archive.Field("Score1Name", Score1Name);
    archive.Field("Score2Name", Score2Name);
    archive.Field("Score3Name", Score3Name);
    archive.Field("Score4Name", Score4Name);
}

} // namespace Olvane::Engine
