#pragma once

#include "Scripts/Game/Alien/AI/RepeatingActivity.h"
#include "Scripts/Game/Alien/AlienTypeEnum.h"

#include <vector>

namespace Olvane::Platform
{
class LayoutRect;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// Spawns a whole batch at each execution, spread over the width of the `LayoutRect` on the boss's own object. Unless
/// it is infinite, it finishes after its last batch.
class SpawnAliensActivity : public RepeatingActivity
{
public:
    enum class SpawnPolicyEnum
    {
        RelativeToBoss,
        AbsoluteScreen,
        SpawnArea
    };

    struct AliensSpawnData
    {
        std::vector<AlienTypeEnum> AlienTypes;

        /// The size of a batch before the difficulty scales it.
        int TotalCount = 0;
        float TotalSpawnTime = 0;

        void Serialize(Archive& archive);
    };

    AliensSpawnData SpawnData;

    void Serialize(Archive& archive) override;

protected:
    void OnAwaken() override;
    void OnRun() override;
    std::string GetDefaultTitle() const override { return "Spawn Aliens"; }
    bool ShouldExecute() override;
    void Execute() override;

private:
    int BatchSize() const;
    void SpawnAlien();

    int _spawnedCount = 0;
    Ref<LayoutRect> _rect;
};

} // namespace Ravelmor
