/*
 * Starts a level without aliens, fixes the damage of each weapon and records every alien that is
 * spawned. The helpers work on that running level: they recycle aliens through the pool, press HUD
 * buttons and wait for bullets or aliens to go. SetUp has to run first, because the tuning records
 * and the level exist only after the boot.
 */
#include "tests/Scripts/Combat/CombatTest.h"

#include "Scripts/Bullet/Bullet.h"
#include "Scripts/GUI/WeaponUI.h"
#include "Scripts/Game/Alien/AI/BaseAlienFSM.h"
#include "Scripts/Weapon/Weapon.h"
#include "Scripts/Weapon/WeaponCharging.h"

namespace Ravelmor
{

void CombatTest::SetUp()
{
    BootToMenu();
    StartEmptySky();
    CurrentLevel().AlienSpawner().OnAlienSpawned.Subscribe([this](Alien& alien) { spawned.emplace_back(alien); });

    Overrides& overrides = *CurrentGame().Overrides;
    overrides.GetBulletOverrides(BulletTypes::Laser)->Damage = LaserDamage;
    overrides.GetBulletOverrides(BulletTypes::Laser2)->Damage = ChargedDamage;
    overrides.GetBulletOverrides(BulletTypes::DeathWave)->Damage = WaveDamage;

    // A shake would spoil the aim of the next shot.
    *overrides.GetWeaponOverrides(WeaponTypes::LaserGun2) = {.TotalChargingTime = 0.1F, .ShakeMagnitude = 0};
}

DifficultySettingsOverrides& CombatTest::DifficultyTuning()
{
    return *CurrentGame().Overrides->GetDifficultySettingsOverrides(Difficulty().Name(), /*createIfNotExist=*/true);
}

std::string CombatTest::KeyOf(AlienTypeEnum type)
{
    return AlienTypeEnumConverter::ToTemplateKey(type).value();
}

std::string CombatTest::StateOf(const Alien& alien)
{
    const auto* state = alien.Owner().FindInChildren<BaseAlienFSM>()->CurrentState();
    return state != nullptr ? state->Name() : "";
}

void CombatTest::Respawn(Alien& alien, Vector2 position)
{
    RavelmorLevel& level = CurrentLevel();
    level.OnAlienDisabled(alien);
    // The pool may hand out another alien of the same type. Such a one is given back and the
    // request repeated until the wanted instance comes. Each try can add to the list of spawned
    // aliens, so callers that count must clear it afterwards.
    while (true)
    {
        Alien& next = level.AlienSpawner().SpawnAlien(std::string(alien.TemplateKey()), position);
        if (&next == &alien)
            break;
        level.OnAlienDisabled(next);
    }
    Step();
}

void CombatTest::TapButtonOf(const Weapon& weapon)
{
    Step(); // A new button is laid out at the end of its first frame.
    // A weapon without a button is not tapped, but the frames still run.
    if (const WeaponUI* button = ButtonOf(weapon))
        InputDriver::Tap(PositionOf(*button));
    Step();
}

void CombatTest::FireWave(Weapon& weapon)
{
    Equip(weapon.WeaponType());
    weapon.Charging->Charge(100);
    TapButtonOf(weapon);
}

void CombatTest::RunUntilNoBulletIsLeft()
{
    RunUntil([] { return FindInScenes<Bullet>() == nullptr; }, 10, "the bullets to go");
}

void CombatTest::RunUntilGone(const Alien& alien)
{
    RunUntil([&] { return !alien.IsRunning(); }, 300, "an alien to return to the pool");
}

} // namespace Ravelmor
