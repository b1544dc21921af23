#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/InputActions.h"
#include "Scripts/Weapon/WeaponTypeEnum.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Archive;
class Sprite;
} // namespace Olvane::Platform

namespace Ravelmor
{

class WeaponCharging;
struct WeaponOverrides;

enum class WeaponStateEnum
{
    Idle,
    Charging,
    Firing,
    Locked
};

/// One of the player's weapons. It starts locked; unlocked and activated, it follows the primary touch through an
/// input-action set of its own.
class Weapon : public BehaviourAware
{
public:
    Event<Weapon&> Fired;

    /// The meter on the same object, if it has one.
    Ref<WeaponCharging> Charging;
    std::string ChargingSound;
    std::string ChargingDoneSound;
    std::string ChargingDoneLoopSound;

    /// A weapon with an icon gets a button in the HUD.
    Ref<Sprite> IconSprite;

    /// In world units; anything shorter is a tap.
    float minimumSwipeDistance = 1;

    virtual void Serialize(Archive& archive);

    WeaponTypeEnum WeaponType() const { return _weaponType; }
    WeaponStateEnum WeaponState() const { return _weaponState; }
    RavelmorGame& Game() const { return *_game; }
    bool IsLocked() const { return _isLocked; }
    bool IsActivated() const { return _isActivated; }
    bool HasBeenFired() const { return _hasBeenFired; }
    void SetHasBeenFired(bool hasBeenFired) { _hasBeenFired = hasBeenFired; }

    /// The record for its type, or null.
    const WeaponOverrides* FindOverrides() const;

    virtual void Lock();

    /// Brings back its authored values; its input stays off.
    virtual void Unlock();
    virtual void SetIsLocked(bool isLocked);

    // Switch its input and its meter.
    virtual void Activate();
    virtual void Deactivate();

    /// False when it cannot fire.
    virtual bool Fire() { return CanFire(); }
    virtual bool CanFire() const;

    /// Where the primary touch is in the world.
    virtual Vector2 PrimaryPosition() const;

protected:
    explicit Weapon(WeaponTypeEnum weaponType) : _weaponType(weaponType) {}

    void OnAwaken() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Initialize();
    virtual void ApplyOverrides() {}
    virtual void StoreInitialObjectValues() { _initialWeaponState = _weaponState; }
    virtual void RestoreInitialObjectValues() { _weaponState = _initialWeaponState; }
    virtual void OnFired();

    virtual bool StartCharging();
    virtual bool StopCharging();
    virtual void ResetCharging();
    virtual void OnChargingDone();

    virtual void EnableDisableInputs(bool enable);
    virtual void OnClickPerformed(const InputContext& /*context*/) {}
    virtual void OnPrimaryContactStarted(const InputContext& context);
    virtual void OnPrimaryContactCanceled(const InputContext& context);
    virtual void PrimaryContactStart(Vector2 position, float time);
    virtual void PrimaryContactEnd(Vector2 position, float time);
    virtual bool DetectSwipe() const;
    virtual void OnSwiped() {}

    /// The origin when there is no game camera.
    virtual Vector3 ScreenToWorldPoint(Vector3 position) const;

    /// Unlocked, activated and inside a level, whatever its meter says.
    bool IsArmed() const;
    Vector2 PrimaryScreenPosition() const;

    // Where and when the last touch went down and up.
    Vector2 _startPosition;
    Vector2 _endPosition;
    float _startTime = 0;
    float _endTime = 0;

private:
    bool IsChargeable() const;
    void StopChargingSounds() const;

    WeaponTypeEnum _weaponType;
    WeaponStateEnum _weaponState = WeaponStateEnum::Idle;
    WeaponStateEnum _initialWeaponState = WeaponStateEnum::Idle;
    bool _isLocked = true;
    bool _isActivated = false;
    bool _hasBeenFired = false;
    LazyGame _game;
    InputActions _inputActions;
};

} // namespace Ravelmor
