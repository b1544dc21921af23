/*
 * Builds the weapon roster: each weapon becomes a child of "Weapons", takes its tuning from the
 * entry of the same name in the weapons data, and gets its bullet templates here in code.
 * AddWeapon does the part common to them all; AddLaser builds on it for the two laser guns and
 * adds an aiming line. The collection ends up referring to each weapon.
 */
#include "content/Game/Weapons.h"

#include "Scripts/Weapon/AreaGun.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/LaserGun.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/LaserIndicator.h"
#include "Scripts/Weapon/ShockWave.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "content/Field/Bullets.h"
#include "content/Field/Effects.h"

namespace Ravelmor::Content
{

namespace
{

/// A weapon on a child of the roster, with a meter when the data gives it one.
template <class T>
T& AddWeapon(SceneObject& roster, const std::string& name)
{
    // The one name is both the key in the data and the name of the child, so a weapon renamed here
    // needs its entry renamed as well.
    const DataNode data = DataFile::Load("Data/weapons")["Weapons"][name];
    T& weapon = AddTuned<T>(roster.CreateChild(name), data["Weapon"]);
    // Without a "Meter" entry Charging is left as the weapon has it, so not every weapon can be
    // counted on to have a meter.
    if (data.Has("Meter"))
        weapon.Charging = AddTuned<WeaponCharging>(weapon.Owner(), data["Meter"]);
    return weapon;
}

template <class Gun>
Gun& AddLaser(SceneObject& roster, const std::string& name)
{
    Gun& gun = AddWeapon<Gun>(roster, name);
    gun.LaserIndicatorColor1 = Gradient::Between(Palette::Faded(Palette::Cyan, 0.35F), Palette::Ice);
    gun.LaserIndicatorColor2 = Gradient::Between(Palette::Charged, Palette::White);

    SceneObject& aimingLine = gun.Owner().CreateChild("aimingLine");
    // The ray is given the first indicator colour here, so the colours have to be set before this
    // call.
    AddRay(aimingLine, 18, gun.LaserIndicatorColor1);
    gun.LaserIndicator = aimingLine.Add<LaserIndicator>();
    return gun;
}

} // namespace

WeaponsCollection& AddWeapons(SceneObject& game)
{
    SceneObject& root = game.CreateChild("Weapons");
    auto& roster = root.Add<WeaponsCollection>();

    roster.AreaGun = AddWeapon<AreaGun>(root, "areaGun");
    roster.AreaGun->AreaBulletTemplate = Bullets::Area();

    roster.LaserGun = AddLaser<LaserGun>(root, "laserGun");
    roster.LaserGun->LaserTemplate = Bullets::Laser();

    roster.LaserGun2 = AddLaser<LaserGun2>(root, "laserGun2");
    roster.LaserGun2->BulletTemplate = Bullets::Laser();
    roster.LaserGun2->Bullet2Template = Bullets::ChargedLaser();

    roster.DeathWave = AddWeapon<DeathWave>(root, "deathWave");
    roster.DeathWave->DeathWaveBulletTemplate = Bullets::DeathWave();
    roster.DeathWave->IconSprite = Sprite::Find("weapons/iconDeathWave");

    // The slowdown time is tuned with the bullet, not with the weapon, hence the separate look-up
    // under "Bullets".
    const DataNode shockWave = DataFile::Load("Data/weapons")["Bullets"]["shockWave"];
    roster.ShockWave = AddWeapon<ShockWave>(root, "shockWave");
    roster.ShockWave->ShockWaveBulletTemplate = Bullets::ShockWave();
    roster.ShockWave->ShockEffectTemplate = Effects::Slowdown(shockWave["SlowdownTime"].As<float>());
    roster.ShockWave->IconSprite = Sprite::Find("weapons/iconShockWave");
    return roster;
}

} // namespace Ravelmor::Content
