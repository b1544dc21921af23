#include "Scripts/GUI/DeathWaveHUD.h"

#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/UI/Image.h"

namespace Ravelmor
{

void DeathWaveHUD::OnFireButtonClick()
{
    DeathWave->Fire();
}

void DeathWaveHUD::OnFrame()
{
    DeathWaveButtonImage->SetFillAmount(DeathWave->Charging->Progress);
}

} // namespace Ravelmor
