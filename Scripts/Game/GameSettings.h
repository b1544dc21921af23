#pragma once

#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

#include <vector>

namespace Ravelmor
{

/// The game-wide spawn rate and the difficulties, which are the `DifficultySettings` below this object.
class GameSettings final : public BehaviourAware
{
public:
    Event<Ravelmor::DifficultySettings&> DifficultySelected;

    /// Aliens per second of a random wave.
    float SpawnRate = 0;
    float WavesDelay = 0;

    /// The current difficulty.
    Ref<Ravelmor::DifficultySettings> DifficultySettings;

    void Serialize(Archive& archive);

    const std::vector<Ref<Ravelmor::DifficultySettings>>& DifficultySettingsCollection() const { return _difficulties; }

    /// `difficultyValue` must index the collection.
    void SelectDifficulty(int difficultyValue);

protected:
    void OnAwaken() override;

    /// The stored choice, or the nearest one that exists.
    int LoadDifficulty() const;

private:
    std::vector<Ref<Ravelmor::DifficultySettings>> _difficulties;
};

} // namespace Ravelmor
