/*
 * Collects the difficulties below this object and makes one of them current, at awakening from the
 * stored choice and later through `SelectDifficulty`, which also raises the event. The collection
 * must be filled before the choice is loaded, because the stored index is clamped to its size.
 */
#include "Scripts/Game/GameSettings.h"

#include "Scripts/Base/GamePrefs.h"
#include "platform/Core/RefList.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Storage/Archive.h"

#include <algorithm>

namespace Ravelmor
{

void GameSettings::Serialize(Archive& archive)
{
    archive.Field("SpawnRate", SpawnRate);
    archive.Field("WavesDelay", WavesDelay);
    if (SpawnRate <= 0)
        archive.Fail("SpawnRate must be above 0, or no wave would ever finish");
}

void GameSettings::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _difficulties = ToRefs(Owner().FindAllInChildren<Ravelmor::DifficultySettings>());
    SelectDifficulty(LoadDifficulty());
}

int GameSettings::LoadDifficulty() const
{
    constexpr int NotChosen = -1;
    constexpr int Medium = 1;

    int difficulty = GamePrefs::Read(PrefsKeys::DifficultySelected, NotChosen);
    if (difficulty == NotChosen)
    {
        difficulty = Medium;
        GamePrefs::Write(PrefsKeys::DifficultySelected, difficulty);
    }
    // With three difficulties a stored 5 becomes 2. Taking the maximum last turns the -1 of an
    // empty collection into 0.
    return std::max(std::min(difficulty, static_cast<int>(_difficulties.size()) - 1), 0);
}

void GameSettings::SelectDifficulty(int difficultyValue)
{
    DifficultySettings = _difficulties.at(difficultyValue);
    DifficultySelected.Raise(*DifficultySettings);
}

} // namespace Ravelmor
