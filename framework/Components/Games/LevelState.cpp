/*
 * Exposes a level's stored values in two ways: `Serialize` hands the private fields straight to an
 * archive, and `Describe` registers getter and setter pairs marked with the prefs attribute. Both
 * cover the same eleven values under the same names, so a new value needs a line in each.
 */
#include "framework/Components/Games/LevelState.h"

#include "framework/Serialization/SerializePrefsAttribute.h"
#include "platform/Reflection/TypeDescription.h"
#include "platform/Storage/Archive.h"

namespace Olvane::Engine
{

void LevelState::Serialize(Archive& archive)
{
    // The fields are used directly, so overridden accessors have no effect here. A derived state
    // that keeps a value elsewhere has to override `Serialize` too.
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

void LevelState::Describe(TypeDescription& type)
{
    const Serialization::SerializePrefsAttribute stored;
    // Pointers to virtual functions are resolved by the object's real class, so if a derived state
    // overrides `SetScore1`, a call through the registered pointer reaches the override.
    type.AddProperty("CurrentSceneId", &LevelState::CurrentSceneId, &LevelState::SetCurrentSceneId, stored);
    type.AddProperty("CurrentLevelId", &LevelState::CurrentLevelId, &LevelState::SetCurrentLevelId, stored);
    type.AddProperty("Score1", &LevelState::Score1, &LevelState::SetScore1, stored);
    type.AddProperty("Score2", &LevelState::Score2, &LevelState::SetScore2, stored);
    type.AddProperty("Score3", &LevelState::Score3, &LevelState::SetScore3, stored);
    type.AddProperty("Score4", &LevelState::Score4, &LevelState::SetScore4, stored);
    type.AddProperty("Currency1", &LevelState::Currency1, &LevelState::SetCurrency1, stored);
    type.AddProperty("Currency2", &LevelState::Currency2, &LevelState::SetCurrency2, stored);
    type.AddProperty("Currency3", &LevelState::Currency3, &LevelState::SetCurrency3, stored);
    type.AddProperty("Currency4", &LevelState::Currency4, &LevelState::SetCurrency4, stored);
    type.AddProperty("Time", &LevelState::Time, &LevelState::SetTime, stored);
}

} // namespace Olvane::Engine
