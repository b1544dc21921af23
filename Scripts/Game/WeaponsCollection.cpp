/*
 * Keeps the five weapons in step with two stored lists: the rewards won and the types fired.
 * `UnlockWeapon` grants a weapon and appends its type to the first list, and `UnlockSavedWeapons`
 * replays that list on top of the default laser. `_firedWeapons` is the copy in memory of the
 * second list; it is filled by `LoadFiredWeapons` and written back at the first shot of a type, so
 * it has to be loaded before `WasFired` can give a meaningful answer.
 */
#include "Scripts/Game/WeaponsCollection.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/PrefsKeys.h"
#include "Scripts/GUI/OverlayAndModal/HUD.h"
#include "Scripts/GUI/WeaponsHUD.h"
#include "Scripts/Weapon/AreaGun.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/LaserGun.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/ShockWave.h"
#include "framework/Modules/Overlays.h"
#include "platform/Core/EngineLog.h"
#include "platform/Graphics/Sprite.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ravelmor
{

namespace
{

using WeaponTypeList = std::vector<WeaponTypeEnum>;

WeaponsHUD& WeaponsPanel()
{
    const Ref<HUD> hud = Ref<Overlays>(Overlays::Instance())->GetOverlay<HUD>();
    return *hud->WeaponsHUD;
}

} // namespace

void WeaponsCollection::OnAwaken()
{
    BehaviourAware::OnAwaken();
    Weapons = {AreaGun, LaserGun, LaserGun2, DeathWave, ShockWave};
    for (const Ref<Weapon>& weapon : Weapons)
        weapon->Fired.Subscribe(this, &WeaponsCollection::OnWeaponFired);
}

void WeaponsCollection::ActivateWeapons()
{
    for (const Ref<Weapon>& weapon : Weapons)
        if (!weapon->IsLocked())
            weapon->Activate();
}

void WeaponsCollection::DeactivateWeapons()
{
    for (const Ref<Weapon>& weapon : Weapons)
        if (!weapon->IsLocked())
            weapon->Deactivate();
}

void WeaponsCollection::LockAllWeapons()
{
    for (const Ref<Weapon>& weapon : Weapons)
        weapon->Lock();
}

void WeaponsCollection::UnlockDefaultWeapons()
{
    UnlockLaserGun(WeaponTypeEnum::LaserGun);
}

void WeaponsCollection::UnlockWeapon(WeaponTypeEnum weaponType)
{
    Weapon* weapon = GetWeaponByType(weaponType);
    if (weapon == nullptr)
        return;
    // An unlocked weapon is neither granted nor stored again, so a repeated reward leaves no
    // second entry.
    if (!weapon->IsLocked())
    {
        EngineLog::Info(fmt::format("Weapon {0} is already unlocked.", weapon->ToString()));
        return;
    }
    Grant(*weapon);

    // Appending preserves the order of winning, which the replay in `UnlockSavedWeapons` relies
    // on: of the two lasers, the one stored last stays open.
    auto rewards = GamePrefs::Read<WeaponTypeList>(PrefsKeys::Weapons);
    rewards.push_back(weaponType);
    GamePrefs::Write(PrefsKeys::Weapons, rewards);
    WeaponsPanel().UpdateWeaponsUI();
}

void WeaponsCollection::UnlockSavedWeapons()
{
    // The fired types come first because `Grant` consults them. With ShockWave and LaserGun2
    // stored, the default step opens LaserGun, ShockWave is unlocked next, and LaserGun2 then
    // takes LaserGun's place.
    LoadFiredWeapons();
    LockAllWeapons();
    UnlockDefaultWeapons();
    for (const WeaponTypeEnum reward : GamePrefs::Read<WeaponTypeList>(PrefsKeys::Weapons))
        if (Weapon* weapon = GetWeaponByType(reward))
            Grant(*weapon);
    WeaponsPanel().UpdateWeaponsUI();
}

// Shared by new rewards and the replay, so it must not store anything itself. The lasers take the
// exclusive path, since a plain `Unlock` would not lock the other one.
void WeaponsCollection::Grant(Weapon& weapon)
{
    const WeaponTypeEnum type = weapon.WeaponType();
    if (type == WeaponTypeEnum::LaserGun || type == WeaponTypeEnum::LaserGun2)
        UnlockLaserGun(type);
    else
        weapon.Unlock();
    if (WasFired(type))
        weapon.SetHasBeenFired(true);
}

void WeaponsCollection::UnlockLaserGun(WeaponTypeEnum laserType)
{
    // Each laser is locked exactly when the other is requested: LaserGun2 gives true here and
    // false below. A type that is neither laser would open both, so callers filter first.
    LaserGun->SetIsLocked(laserType == WeaponTypeEnum::LaserGun2);
    LaserGun2->SetIsLocked(laserType == WeaponTypeEnum::LaserGun);
}

void WeaponsCollection::ClearUnlockedWeapons()
{
    GamePrefs::Write(PrefsKeys::Weapons, WeaponTypeList());
}

void WeaponsCollection::ClearFiredWeapons()
{
    // The test looks at the list in memory, so the stored one must have been loaded for it to be
    // emptied here.
    if (_firedWeapons.empty())
        return;
    _firedWeapons.clear();
    SaveFiredWeapons();
    for (const Ref<Weapon>& weapon : Weapons)
        weapon->SetHasBeenFired(false);
}

Sprite* WeaponsCollection::GetWeaponIcon(WeaponTypeEnum weaponType) const
{
    const Weapon* weapon = GetWeaponByType(weaponType);
    if (weapon == nullptr)
        throw ArgumentOutOfRangeException("weaponType");
    return weapon->IconSprite ? weapon->IconSprite.Get() : WeaponsPanel().DefaultWeaponSprite.Get();
}

void WeaponsCollection::AddAllWeapons()
{
    LoadFiredWeapons();
    for (const WeaponTypeEnum type : {WeaponTypeEnum::LaserGun2, WeaponTypeEnum::ShockWave, WeaponTypeEnum::DeathWave})
        UnlockWeapon(type);
    ActivateWeapons();
}

void WeaponsCollection::RemoveAllWeapons()
{
    ClearUnlockedWeapons();
    ClearFiredWeapons();
    // Locking has to precede the default unlock, or the default laser would be locked again.
    LockAllWeapons();
    UnlockDefaultWeapons();
    ActivateWeapons();
    WeaponsPanel().UpdateWeaponsUI();
}

void WeaponsCollection::OnWeaponFired(Weapon& weapon)
{
    // Only the first shot of a type gets past this, which spares a write for every later shot and
    // keeps the list free of duplicates.
    if (WasFired(weapon.WeaponType()))
        return;
    _firedWeapons.push_back(weapon.WeaponType());
    SaveFiredWeapons();
}

void WeaponsCollection::LoadFiredWeapons()
{
    _firedWeapons = GamePrefs::Read<WeaponTypeList>(PrefsKeys::FiredWeapons);
    for (const Ref<Weapon>& weapon : Weapons)
        weapon->SetHasBeenFired(WasFired(weapon->WeaponType()));
}

void WeaponsCollection::SaveFiredWeapons() const
{
    GamePrefs::Write(PrefsKeys::FiredWeapons, _firedWeapons);
}

bool WeaponsCollection::WasFired(WeaponTypeEnum weaponType) const
{
    return std::ranges::find(_firedWeapons, weaponType) != _firedWeapons.end();
}

Weapon* WeaponsCollection::GetWeaponByType(WeaponTypeEnum weaponType) const
{
    for (const Ref<Weapon>& weapon : Weapons)
        if (weapon->WeaponType() == weaponType)
            return weapon.Get();
    return nullptr;
}

} // namespace Ravelmor
