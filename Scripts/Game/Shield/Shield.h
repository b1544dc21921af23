#pragma once

#include "Scripts/Game/BaseObject.h"

namespace Olvane::Platform
{
class ClipPlayer;
class Collider;
class Image;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Alien;

/// Stands between an alien and the lasers. It repels the plain laser, and takes damage from the other bullets only
/// while it is on. Its object carries an image, a collider and a clip player whose default clip is the repel.
class Shield : public BaseObject
{
public:
    /// Left empty, it is found among the parents.
    Ref<Ravelmor::Alien> Alien;
    bool Invulnerable = false;

    // What becomes of the laser that destroys it.
    bool PassThroughBulletWhenDestroyed = false;
    bool DestroyAlienWhenDestroyed = false;

    void Serialize(Archive& archive) override;

    bool IsTurnedOn() const { return _isTurnedOn; }

    /// A shield without health stays off.
    virtual void TurnOn();
    virtual void TurnOff();
    virtual void SetShieldState(bool isTurnedOn);

    void OnBulletHit(Bullet& bullet) override;

protected:
    void OnAwaken() override;
    void OnFrame() override;
    void Initialize() override;
    void ApplyOverrides() override;
    bool ShouldApplyBulletDamage(const Bullet& bullet) const override;
    void OnDiedEntered() override;
    void StoreInitialObjectValues() override;
    void RestoreInitialObjectValues() override;

    virtual void EnableDisableShield(bool enabled);
    virtual void AnimateRepel();

private:
    bool _isTurnedOn = false;
    bool _initialIsTurnedOn = false;
    float _initialRotation = 0;
    Ref<ClipPlayer> _animation;
    Ref<Image> _image;
    Ref<Collider> _collider;
};

} // namespace Ravelmor
