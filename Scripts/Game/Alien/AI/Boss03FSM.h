#pragma once

#include "Scripts/Game/Alien/AI/BossFSM.h"

namespace Ravelmor
{

class Boss03CanAttackActivity;
class IntervalTimerActivity;
class RepeatingActivity;
class SpawnAliensActivity;

/// The third boss patrols behind its shields until it is time to attack, then parks and drains the planet. Any hit
/// sends it back on patrol with a fresh time to attack.
class Boss03FSM final : public BossFSM
{
public:
    Ref<Ravelmor::SpawnAliensActivity> SpawnAliensActivity;
    Ref<IntervalTimerActivity> TimeToAttackActivity;
    Ref<Boss03CanAttackActivity> CanAttackActivity;
    Ref<RepeatingActivity> AttackActivity;

    /// Dealt to the planet at each execution of the attack.
    float AttackDamage = 0;

    void Serialize(Archive& archive) override;
    void ApplyOverrides() override;
    void OnBulletHit(Bullet& bullet) override;

private:
    void OnAwaken() override;
    void OnCanAttack();
    void OnAttackExecuted();

    AlienState* _attackState = nullptr;
};

} // namespace Ravelmor
