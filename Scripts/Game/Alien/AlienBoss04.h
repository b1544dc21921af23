#pragma once

#include "Scripts/Game/Alien/ShieldCycleBoss.h"

namespace Ravelmor
{

class Arm;

/// The last boss. The shot that fells the second of its two arms also reaches its body, and then the arms grow back.
class AlienBoss04 : public ShieldCycleBoss
{
public:
    void SetArms(Arm& left, Arm& right);

    /// Regrows the arms, but only when both are down.
    virtual void Regenerate();

protected:
    void OnAwaken() override;

private:
    bool AreBothArmsDown() const;
    void OnArmExploding(BaseObject& arm, BaseObject* damageSource);

    Ref<Arm> _leftArm;
    Ref<Arm> _rightArm;
};

} // namespace Ravelmor
