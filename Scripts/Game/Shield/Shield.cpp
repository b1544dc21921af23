/*
 * Keeps a shield's on state, image and collider in step and decides which bullets it merely
 * repels. Switching goes through `TurnOn` or `TurnOff` to `EnableDisableShield`, which sets all
 * three. Code that changes only the flag, such as loading or restoring, relies on `Initialize` or
 * `OnFrame` to carry it to the other two.
 */
#include "Scripts/Game/Shield/Shield.h"

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Overrides/AlienOverrides.h"
#include "platform/Animation/ClipPlayer.h"
#include "platform/Physics/Collider.h"
#include "platform/Storage/Archive.h"
#include "platform/UI/Image.h"

namespace Ravelmor
{

void Shield::Serialize(Archive& archive)
{
    BaseObject::Serialize(archive);
    archive.Field("Invulnerable", Invulnerable);
    archive.Field("PassThroughBulletWhenDestroyed", PassThroughBulletWhenDestroyed);
    archive.Field("DestroyAlienWhenDestroyed", DestroyAlienWhenDestroyed);
    archive.Field("IsTurnedOn", _isTurnedOn);
}

void Shield::OnAwaken()
{
    BaseObject::OnAwaken();
    _image = Owner().Get<Image>();
    _collider = Owner().Get<Collider>();
    _animation = Owner().Get<ClipPlayer>();
    // The type is qualified because the member `Alien` hides its name here.
    if (!Alien)
        Alien = Owner().FindInParents<Ravelmor::Alien>();
}

void Shield::OnFrame()
{
    BaseObject::OnFrame();
    // Compares the flag with the collider only; a change to the image alone goes unnoticed.
    if (_isTurnedOn != _collider->IsSwitchedOn())
        SetShieldState(_isTurnedOn);
}

void Shield::Initialize()
{
    BaseObject::Initialize();
    // Without health this takes the `TurnOff` path, which also clears the flag.
    SetShieldState(_isTurnedOn && Health() > 0);
}

void Shield::ApplyOverrides()
{
    // The cast gives null both for an alien without overrides and for one whose overrides have no
    // shield part; the health then stays as it is.
    if (const auto* overrides = dynamic_cast<const IShieldOverrides*>(Alien->FindOverrides()))
        _health = overrides->ShieldHealth.value_or(_health);
}

void Shield::TurnOn()
{
    if (Health() > 0)
        EnableDisableShield(true);
}

void Shield::TurnOff()
{
    EnableDisableShield(false);
}

void Shield::SetShieldState(bool isTurnedOn)
{
    if (isTurnedOn)
        TurnOn();
    else
        TurnOff();
}

void Shield::EnableDisableShield(bool enabled)
{
    _isTurnedOn = enabled;
    _image->SetSwitchedOn(enabled);
    _collider->SetSwitchedOn(enabled);
}

void Shield::OnBulletHit(Bullet& bullet)
{
    // A repelled bullet never reaches the base class. `Laser2` is not repelled unless the shield
    // is invulnerable.
    if (Invulnerable || bullet.BulletType() == BulletTypeEnum::Laser)
        AnimateRepel();
    else
        BaseObject::OnBulletHit(bullet);
}

bool Shield::ShouldApplyBulletDamage(const Bullet& /*bullet*/) const
{
    return !Invulnerable && _isTurnedOn;
}

void Shield::AnimateRepel()
{
    _animation->Restart();
}

void Shield::OnDiedEntered()
{
    TurnOff();
}

void Shield::StoreInitialObjectValues()
{
    BaseObject::StoreInitialObjectValues();
    // Both values change during a life: death turns the shield off, and `PartialShield` rotates
    // it.
    _initialIsTurnedOn = _isTurnedOn;
    _initialRotation = Owner().LocalRotation();
}

void Shield::RestoreInitialObjectValues()
{
    BaseObject::RestoreInitialObjectValues();
    _isTurnedOn = _initialIsTurnedOn;
    Owner().SetLocalRotation(_initialRotation);
}

} // namespace Ravelmor
