#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Weapon;

/// Everything about a meter that is authored, and so comes back whenever its weapon is unlocked.
struct WeaponChargingValues
{
    enum class ChargingTypeEnum
    {
        TotalChargingTime,

        /// Fills only through `Charge`.
        Manual
    };

    /// What becomes of the charge when charging stops: it is kept, emptied at once, or drained.
    enum class DischargingTypeEnum
    {
        None,
        Clear,
        TotalDischargingTime
    };

    enum class ChargingStateEnum
    {
        Idle,
        Charging,
        Discharging
    };

    ChargingTypeEnum ChargingType = ChargingTypeEnum::TotalChargingTime;

    /// Seconds for the progress to grow by 1.
    float TotalChargingTime = 1;
    float ElapsedChargingTime = 0;

    /// When false, the weapon always counts as charged.
    bool IsChargeable = false;
    float Progress = 0;
    float MaxProgress = 1;
    DischargingTypeEnum DischargingType = DischargingTypeEnum::None;
    float DischargingRate = 0;

    /// Seconds for the progress to drain by 1.
    float TotalDischargingTime = 1;
    ChargingStateEnum State = ChargingStateEnum::Idle;

    void Serialize(Archive& archive);
};

/// The charge meter of the weapon on the same object. It moves only while that weapon is activated.
class WeaponCharging : public BehaviourAware, public WeaponChargingValues
{
public:
    Event<> ChargingStarted;
    Event<> ChargingStopped;
    Event<> ChargingReset;
    Event<> ChargingDone;

    virtual void Initialize();

    /// From a progress of 1 on, whatever `MaxProgress` is.
    virtual bool IsCharged() const { return !IsChargeable || Progress >= 1; }
    virtual void StartCharging();
    virtual void StopCharging();
    virtual void ResetCharging();

    /// Adds a percentage of `MaxProgress` to a meter that is manual or charging.
    virtual void Charge(float value);

protected:
    void OnAwaken() override;
    void OnFrame() override;

    virtual void ApplyOverrides();
    virtual void StoreInitialObjectValues();
    virtual void RestoreInitialObjectValues();
    virtual void UpdateCharging(float deltaTime);
    virtual void UpdateDischarging(float deltaTime);

private:
    WeaponChargingValues _initial;
    Ref<Weapon> _weapon;
};

} // namespace Ravelmor
