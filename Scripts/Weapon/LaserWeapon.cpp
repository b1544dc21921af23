/*
 * Ties the aiming line and the bullet to the touch positions that `Weapon` stores. The base calls
 * come first: they record the start, and at the end they detect the swipe and fire it before the
 * line goes off.
 */
#include "Scripts/Weapon/LaserWeapon.h"

#include "Scripts/Weapon/LaserIndicator.h"

namespace Ravelmor
{

void LaserWeapon::Deactivate()
{
    BulletWeapon::Deactivate();
    LaserIndicator->TurnOff();
}

void LaserWeapon::OnFrame()
{
    if (LaserIndicator->IsTurnedOn())
        LaserIndicator->SetEndPosition({PrimaryPosition(), 0});
}

void LaserWeapon::PrimaryContactStart(Vector2 position, float time)
{
    BulletWeapon::PrimaryContactStart(position, time);
    LaserIndicator->TurnOn();
    LaserIndicator->SetStartPosition({position, 0});
}

void LaserWeapon::PrimaryContactEnd(Vector2 position, float time)
{
    BulletWeapon::PrimaryContactEnd(position, time);
    LaserIndicator->TurnOff();
}

LaserBullet& LaserWeapon::CreateAndInitBullet(const Template& bulletTemplate)
{
    LaserBullet& laser = BulletWeapon::CreateAndInitBullet(bulletTemplate);
    laser.SetStartPoint({_startPosition, 0});
    laser.SetEndPoint({_endPosition, 0});
    return laser;
}

Vector3 LaserWeapon::CalculateBulletPosition() const
{
    // The middle of the swipe: from (100, 200) to (300, 400) it is (200, 300).
    return {(_startPosition + _endPosition) / 2.0F, 0};
}

float LaserWeapon::CalculateBulletRotation() const
{
    // A swipe of no length has no direction, and a plain normalisation would divide by zero.
    return DegreesOf(NormalizedOrZero(_endPosition - _startPosition));
}

} // namespace Ravelmor
