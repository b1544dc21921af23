#include "framework/Components/Games/LevelState.h"

#include "platform/Storage/Archive.h"

namespace Olvane::Engine
{

void LevelState::Serialize(Archive& archive)
{
    archive.Field("CurrentSceneId", _currentSceneId);
    archive.Field("CurrentLevelId", _currentLevelId);
    archive.Field("Score1", _score1);
    archive.Field("Score2", _score2);
    archive.Field("Score3", _score3);
    archive.Field("Score4", _score4);
    archive.Field("Currency1", _currency1);
    archive.Field("Currency2", _currency2);
    archive.Field("Currency3", _currency3);
    archive.Field("Currency4", _currency4);
    archive.Field("Time", _time);
}

} // namespace Olvane::Engine
