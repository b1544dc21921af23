#pragma once

#include "Scripts/Prelude.h"
#include "Scripts/Weapon/WeaponTypeEnum.h"
#include "framework/BehaviourAware.h"

#include <vector>

namespace Olvane::Platform
{
class Sprite;
} // namespace Olvane::Platform

namespace Ravelmor
{

class AreaGun;
class DeathWave;
class LaserGun;
class LaserGun2;
class ShockWave;
class Weapon;

/// The roster of the five weapons. It stores which of them have been won and which have been fired, so that a resumed
/// game gets them back. The two lasers exclude each other.
class WeaponsCollection final : public BehaviourAware
{
public:
    Ref<Ravelmor::AreaGun> AreaGun;
    Ref<Ravelmor::LaserGun> LaserGun;
    Ref<Ravelmor::LaserGun2> LaserGun2;
    Ref<Ravelmor::DeathWave> DeathWave;
    Ref<Ravelmor::ShockWave> ShockWave;

    /// The five above in that order, listed at creation.
    std::vector<Ref<Weapon>> Weapons;

    // Both leave the locked weapons alone.
    void ActivateWeapons();
    void DeactivateWeapons();

    void LockAllWeapons();
    void UnlockDefaultWeapons();

    /// Grants a reward and stores it at once. The weapon's input stays off until the next `ActivateWeapons`.
    void UnlockWeapon(WeaponTypeEnum weaponType);
    void UnlockSavedWeapons();

    /// Empties the stored rewards; it locks nothing.
    void ClearUnlockedWeapons();
    void ClearFiredWeapons();

    /// The weapon's own icon, or else the HUD's default one. `Default` throws `ArgumentException`.
    Sprite* GetWeaponIcon(WeaponTypeEnum weaponType) const;

    // For the developer commands.
    void AddAllWeapons();
    void RemoveAllWeapons();

private:
    void OnAwaken() override;
    void OnWeaponFired(Weapon& weapon);

    void LoadFiredWeapons();
    void SaveFiredWeapons() const;
    bool WasFired(WeaponTypeEnum weaponType) const;
    Weapon* GetWeaponByType(WeaponTypeEnum weaponType) const;
    void Grant(Weapon& weapon);
    void UnlockLaserGun(WeaponTypeEnum laserType);

    std::vector<WeaponTypeEnum> _firedWeapons;
};

} // namespace Ravelmor
