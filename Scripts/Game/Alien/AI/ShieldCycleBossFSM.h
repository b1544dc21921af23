#pragma once

#include "Scripts/Game/Alien/AI/BossFSM.h"

namespace Ravelmor
{

class RepeatingActivity;
class SpawnAliensActivity;

/// A boss that patrols behind its shields, then stops, drops them and spawns a batch, over and over.
class ShieldCycleBossFSM : public BossFSM
{
public:
    Ref<SpawnAliensActivity> SpawnAliensLoopActivity;
    Ref<SpawnAliensActivity> SpawnAlienBatchActivity;
    Ref<RepeatingActivity> TurnOnShieldsActivity;
    Ref<RepeatingActivity> TurnOffShieldsActivity;

    // The ranges, in seconds, that the two phases' lengths are drawn from.
    float ShieldOnDurationMin = 0;
    float ShieldOnDurationMax = 0;
    float ShieldOffDurationMin = 0;
    float ShieldOffDurationMax = 0;

    void Serialize(Archive& archive) override;
    void ApplyOverrides() override;

protected:
    ShieldCycleBossFSM() = default;

    void OnAwaken() override;
    void OnAlienExploding() override;

    virtual void RaiseShields();

private:
    void DropShields();

    AlienState* _spawnAlienBatchState = nullptr;
};

} // namespace Ravelmor
