/*
 * Adds spawning to the boss: one activity runs for as long as the patrol state lasts, and separate
 * batches answer lost shields and certain hits. The batches belong to no state, so leaving one
 * does not stop them. They are therefore stopped by hand when the alien explodes or the machine is
 * disabled.
 */
#include "Scripts/Game/Alien/AI/Boss01FSM.h"

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Overrides/AlienOverrides.h"
#include "Scripts/Game/Shield/Shield.h"

#include <algorithm>

namespace Ravelmor
{

void Boss01FSM::OnAwaken()
{
    BossFSM::OnAwaken();
    RunDuring(*_patrolState, *SpawnAliensActivity);
}

void Boss01FSM::OnStarted()
{
    BossFSM::OnStarted();
    for (const Ref<Shield>& shield : _alien->Shields)
        shield->Died.Subscribe(this, &Boss01FSM::OnShieldDied);
}

void Boss01FSM::OnDisabled()
{
    BossFSM::OnDisabled();
    StopBatches();
}

void Boss01FSM::OnAlienExploding()
{
    BossFSM::OnAlienExploding();
    StopBatches();
}

void Boss01FSM::ApplyOverrides()
{
    const auto* overrides = dynamic_cast<const Boss01Overrides*>(_alien->FindOverrides());
    // Missing overrides, or those of another kind of alien, leave the present settings alone.
    if (overrides == nullptr)
        return;
    // The count goes to the shield batches only, while the two intervals go to the patrol's
    // spawning.
    if (overrides->SpawnAliensCount)
        for (const auto& batch : SpawnAliensOnShieldDiedActivity)
            batch->SpawnData.TotalCount = *overrides->SpawnAliensCount;
    if (overrides->SpawnAliensMinInterval)
        SpawnAliensActivity->SetMinInterval(*overrides->SpawnAliensMinInterval);
    if (overrides->SpawnAliensMaxInterval)
        SpawnAliensActivity->SetMaxInterval(*overrides->SpawnAliensMaxInterval);
}

void Boss01FSM::OnBulletHit(Bullet& bullet)
{
    if (bullet.BulletType() == BulletTypeEnum::Laser2)
        RunBatch(0);
}

void Boss01FSM::OnShieldDied()
{
    // The batch follows from how many shields are down, not from which one fell: with two of three
    // lost, lost is 2 and batch 1 runs.
    const auto lost =
        std::ranges::count_if(_alien->Shields, [](const Ref<Shield>& shield) { return !shield->IsLiving(); });
    // At zero, the subtraction would wrap round to a huge index.
    if (lost >= 1)
        RunBatch(static_cast<std::size_t>(lost - 1));
}

void Boss01FSM::RunBatch(std::size_t index)
{
    // Losses beyond the last batch go unanswered, and a batch that is still running ignores
    // another Run.
    if (_alien->IsLiving() && index < SpawnAliensOnShieldDiedActivity.size())
        SpawnAliensOnShieldDiedActivity[index]->Run();
}

void Boss01FSM::StopBatches()
{
    for (const auto& batch : SpawnAliensOnShieldDiedActivity)
        batch->Stop();
}

} // namespace Ravelmor
