/*
 * Connects the boss's states to its activities through events. Patrol runs the spawning, the
 * countdown and the check for an attack; when the check finishes, the machine enters the attack
 * state, where each execution of `AttackActivity` damages the planet. A bullet hit on the living
 * boss leads back to patrol.
 */
#include "Scripts/Game/Alien/AI/Boss03FSM.h"

#include "Scripts/Game/Alien/AI/Boss03CanAttackActivity.h"
#include "Scripts/Game/Alien/AI/IntervalTimerActivity.h"
#include "Scripts/Game/Alien/AI/SpawnAliensActivity.h"
#include "Scripts/Game/Alien/AlienBoss03.h"
#include "Scripts/Game/Overrides/AlienOverrides.h"
#include "Scripts/Game/Planet.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void Boss03FSM::Serialize(Archive& archive)
{
    archive.Field("AttackDamage", AttackDamage);
}

void Boss03FSM::OnAwaken()
{
    BossFSM::OnAwaken();
    // Tied to the patrol state rather than to the attack, so that leaving patrol for the explosion
    // lowers the shields too.
    _patrolState->Entered.Subscribe([this] { SetShields(true); });
    _patrolState->Exited.Subscribe([this] { SetShields(false); });
    RunDuring(*_patrolState, *SpawnAliensActivity);
    RunDuring(*_patrolState, *TimeToAttackActivity);
    RunDuring(*_patrolState, *CanAttackActivity);
    CanAttackActivity->Finished.Subscribe(this, &Boss03FSM::OnCanAttack);

    auto& boss = _alien->Owner().Get<AlienBoss03>();
    _attackState = &CreateAndAddState("Attack");
    RunDuring(*_attackState, *AttackActivity);
    _attackState->Entered.Subscribe(&boss, &AlienBoss03::StartAttack);
    _attackState->Exited.Subscribe(&boss, &AlienBoss03::StopAttack);
    AttackActivity->Executed.Subscribe(this, &Boss03FSM::OnAttackExecuted);
}

void Boss03FSM::ApplyOverrides()
{
    const auto* overrides = dynamic_cast<const Boss03Overrides*>(_alien->FindOverrides());
    if (overrides == nullptr)
        return;
    AttackDamage = overrides->AttackDamage.value_or(AttackDamage);
    // Each bound is replaced on its own, so a record with only a minimum keeps the present
    // maximum. A time already drawn stays as it is until the timer's next run.
    if (overrides->TimeToAttack.Min)
        TimeToAttackActivity->SetMinIntervalTime(*overrides->TimeToAttack.Min);
    if (overrides->TimeToAttack.Max)
        TimeToAttackActivity->SetMaxIntervalTime(*overrides->TimeToAttack.Max);
}

void Boss03FSM::OnBulletHit(Bullet& /*bullet*/)
{
    // Without this check, a hit on a boss that is already dying would pull it out of the exploding
    // state.
    if (_alien->IsLiving())
        SetCurrentState(_patrolState);
}

void Boss03FSM::OnCanAttack()
{
    if (CurrentState() != _retreatState)
        SetCurrentState(_attackState);
}

void Boss03FSM::OnAttackExecuted()
{
    _alien->LevelPlanet().ApplyDamage(_alien.Get(), AttackDamage);
}

} // namespace Ravelmor
