/*
 * Carries a weapon through being unlocked, activated, touched and fired. Unlocking restores the
 * stored starting state and then applies overrides, to the weapon first and its meter after.
 * Activating subscribes to the input, whose touches arrive as world positions; a lift far enough
 * from the start calls `OnSwiped`. The charging state here is separate from the meter's: it lasts
 * until `StopCharging`, even after the meter is full.
 */
#include "Scripts/Weapon/Weapon.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Base/Sounds.h"
#include "Scripts/GUI/Camera/GameCamera.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/Graphics/Camera.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void Weapon::Serialize(Archive& archive)
{
    archive.Field("WeaponState", _weaponState);
    archive.Field("ChargingSound", ChargingSound);
    archive.Field("ChargingDoneSound", ChargingDoneSound);
    archive.Field("ChargingDoneLoopSound", ChargingDoneLoopSound);
    archive.Field("MinimumSwipeDistance", minimumSwipeDistance);
}

void Weapon::OnAwaken()
{
    BehaviourAware::OnAwaken();
    StoreInitialObjectValues();
}

void Weapon::OnEnabled()
{
    BehaviourAware::OnEnabled();
    if (Charging)
        Charging->ChargingDone.Subscribe(this, &Weapon::OnChargingDone);
}

void Weapon::OnDisabled()
{
    BehaviourAware::OnDisabled();
    if (Charging)
        Charging->ChargingDone.Unsubscribe(this, &Weapon::OnChargingDone);
}

void Weapon::Initialize()
{
    // Overrides go on after the restored values, or the restoring could wipe them out.
    RestoreInitialObjectValues();
    ApplyOverrides();
    if (Charging)
        Charging->Initialize();
}

const WeaponOverrides* Weapon::FindOverrides() const
{
    const std::optional<std::string> key = WeaponTypeEnumConverter::ToTemplateKey(_weaponType);
    // A type without a key has no record, so its authored values stand.
    return key ? _game->Overrides->GetWeaponOverrides(*key) : nullptr;
}

void Weapon::Lock()
{
    if (_isLocked)
        return;
    // Ends the input first, so that a locked weapon no longer hears touches.
    Deactivate();
    Owner().SetActive(false);
    _isLocked = true;
}

void Weapon::Unlock()
{
    if (!_isLocked)
        return;
    Owner().SetActive(true);
    _isLocked = false;
    Initialize();
}

void Weapon::SetIsLocked(bool isLocked)
{
    if (isLocked)
        Lock();
    else
        Unlock();
}

void Weapon::Activate()
{
    // `std::exchange` tells a change from a repeat, so a second call cannot subscribe the handlers
    // twice.
    if (!std::exchange(_isActivated, true))
        EnableDisableInputs(true);
}

void Weapon::Deactivate()
{
    if (std::exchange(_isActivated, false))
        EnableDisableInputs(false);
}

bool Weapon::IsArmed() const
{
    if (_isLocked || !_isActivated)
        return false;
    // A level has its planet from its beginning to its end, but not while its scene loads.
    const RavelmorLevel* level = _game->RavelmorLevel();
    return level != nullptr && level->Planet() != nullptr;
}

bool Weapon::CanFire() const
{
    // A weapon without a meter counts as charged.
    return IsArmed() && (!Charging || Charging->IsCharged());
}

void Weapon::OnFired()
{
    // Set before the event, so that its subscribers already see it.
    _hasBeenFired = true;
    Fired.Raise(*this);
}

bool Weapon::IsChargeable() const
{
    return Charging && Charging->IsChargeable;
}

bool Weapon::StartCharging()
{
    // A call while already charging is refused, so neither the elapsed time nor the sound starts
    // over.
    if (_weaponState != WeaponStateEnum::Idle || !IsChargeable())
        return false;
    _weaponState = WeaponStateEnum::Charging;
    Charging->StartCharging();
    Sounds::PlayEffect(ChargingSound);
    return true;
}

bool Weapon::StopCharging()
{
    // The state is still `Charging` after the meter fills, so this also runs then and ends the
    // loop that `OnChargingDone` began.
    if (_weaponState != WeaponStateEnum::Charging || !IsChargeable())
        return false;
    _weaponState = WeaponStateEnum::Idle;
    Charging->StopCharging();
    StopChargingSounds();
    return true;
}

void Weapon::ResetCharging()
{
    Charging->ResetCharging();
    StopChargingSounds();
}

void Weapon::StopChargingSounds() const
{
    Sounds::Stop(ChargingDoneLoopSound);
    Sounds::Stop(ChargingSound);
}

void Weapon::OnChargingDone()
{
    Sounds::PlayEffect(ChargingDoneSound);
    Sounds::PlayLoop(ChargingDoneLoopSound);
}

void Weapon::EnableDisableInputs(bool enable)
{
    const InputActions::WeaponsActions& actions = _inputActions.Weapons();
    actions.Click().Performed.SetSubscribed(enable, this, &Weapon::OnClickPerformed);
    actions.PrimaryContact().Started.SetSubscribed(enable, this, &Weapon::OnPrimaryContactStarted);
    actions.PrimaryContact().Canceled.SetSubscribed(enable, this, &Weapon::OnPrimaryContactCanceled);

    if (enable)
        _inputActions.Enable();
    else
        _inputActions.Disable();
}

void Weapon::OnPrimaryContactStarted(const InputContext& context)
{
    PrimaryContactStart(PrimaryPosition(), static_cast<float>(context.startTime));
}

void Weapon::OnPrimaryContactCanceled(const InputContext& context)
{
    PrimaryContactEnd(PrimaryPosition(), static_cast<float>(context.time));
}

void Weapon::PrimaryContactStart(Vector2 position, float time)
{
    _startPosition = position;
    _startTime = time;
}

void Weapon::PrimaryContactEnd(Vector2 position, float time)
{
    // Stored before the swipe test, which measures to it, and before `OnSwiped`, whose shot may be
    // placed by it.
    _endPosition = position;
    _endTime = time;
    if (DetectSwipe())
        OnSwiped();
}

bool Weapon::DetectSwipe() const
{
    // From (0, 0) to (3, 4) is 5 units, a swipe at the default minimum of 1; a distance equal to
    // the minimum counts too.
    return glm::distance(_startPosition, _endPosition) >= minimumSwipeDistance;
}

Vector2 Weapon::PrimaryScreenPosition() const
{
    return _inputActions.Weapons().PrimaryPosition().ReadVector2();
}

Vector2 Weapon::PrimaryPosition() const
{
    return ScreenToWorldPoint({PrimaryScreenPosition(), 0});
}

Vector3 Weapon::ScreenToWorldPoint(Vector3 position) const
{
    const GameCamera* gameCamera = _game->GameCamera();
    if (gameCamera == nullptr)
        return {0, 0, 0};
    const Camera& camera = gameCamera->Camera();
    // A touch has no depth of its own, so the near plane's is used; `PrimaryPosition` keeps only x
    // and y of the result.
    return camera.ScreenToWorld({position.x, position.y, camera.NearClipDistance()});
}

} // namespace Ravelmor
