#include "Scripts/GUI/LaserGunHUD.h"

#include "Scripts/GUI/LaserLoader.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/WeaponCharging.h"

namespace Ravelmor
{

void LaserGunHUD::OnFrame()
{
    LaserLoader->SetIndicatorValue(LaserGun2->Charging->Progress);
}

} // namespace Ravelmor
