#pragma once

#include "Scripts/Game/Alien/AI/BossFSM.h"

#include <vector>

namespace Ravelmor
{

class SpawnAliensActivity;

/// The first boss patrols and spawns, and answers each lost shield and each charged hit with a batch.
class Boss01FSM final : public BossFSM
{
public:
    Ref<Ravelmor::SpawnAliensActivity> SpawnAliensActivity;

    /// The first answers the first lost shield and every charged hit, the second the second lost shield, and so on.
    std::vector<Ref<Ravelmor::SpawnAliensActivity>> SpawnAliensOnShieldDiedActivity;

    void ApplyOverrides() override;
    void OnBulletHit(Bullet& bullet) override;

private:
    void OnAwaken() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnAlienExploding() override;

    void OnShieldDied();
    void RunBatch(std::size_t index);
    void StopBatches();
};

} // namespace Ravelmor
