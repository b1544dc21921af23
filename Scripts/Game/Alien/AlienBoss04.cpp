/*
 * Links the boss's health to its arms through their Exploding events. SetArms has to come before
 * OnAwaken, which subscribes to both arms.
 */
#include "Scripts/Game/Alien/AlienBoss04.h"

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/Game/Alien/Arm.h"

namespace Ravelmor
{

void AlienBoss04::SetArms(Arm& left, Arm& right)
{
    _leftArm = left;
    _rightArm = right;
}

void AlienBoss04::OnAwaken()
{
    ShieldCycleBoss::OnAwaken();
    _leftArm->Exploding.Subscribe(this, &AlienBoss04::OnArmExploding);
    _rightArm->Exploding.Subscribe(this, &AlienBoss04::OnArmExploding);
}

void AlienBoss04::Regenerate()
{
    if (!AreBothArmsDown())
        return;
    _leftArm->Regenerate();
    _rightArm->Regenerate();
}

bool AlienBoss04::AreBothArmsDown() const
{
    return !_leftArm->IsLiving() && !_rightArm->IsLiving();
}

void AlienBoss04::OnArmExploding(BaseObject& /*arm*/, BaseObject* damageSource)
{
    auto* bullet = dynamic_cast<Bullet*>(damageSource);
    // An arm leaves the living state before it raises Exploding, so the second one to fall already
    // counts as down here. The first finds its partner living and does nothing.
    if (bullet != nullptr && AreBothArmsDown())
        ApplyBulletDamage(*bullet);
}

} // namespace Ravelmor
