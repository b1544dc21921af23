/*
 * Adds an announcement, a looping hum and scaled health to the common alien life. The hum starts
 * on spawning and stops when the explosion starts.
 */
#include "Scripts/Game/Alien/AlienBoss.h"

#include "Scripts/GUI/OverlayAndModal/BossInfo.h"
#include "Scripts/Game/DifficultySettings.h"
#include "framework/Modules/Overlays.h"
#include "framework/Texts.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void AlienBoss::Serialize(Archive& archive)
{
    Alien::Serialize(archive);
    archive.Field("SoundLoop", SoundLoop);
}

void AlienBoss::OnSpawned()
{
    Alien::OnSpawned();
    const Ref<BossInfo> warning = Ref<Overlays>(Overlays::Instance())->GetOverlay<BossInfo>();
    warning->SetActive(true);
    warning->ShowText(Texts::GameInfo::BossIncoming);
    _hum.Play(SoundLoop);
}

void AlienBoss::Deinitialize()
{
    Alien::Deinitialize();
    // Covers a boss that is deactivated without having exploded.
    _hum.Stop();
}

void AlienBoss::AdjustHealth()
{
    // Must precede the base call, which takes the current health as the maximum: 200 with a
    // multiplier of 1.5 gives 300 for both.
    _health *= Difficulty().BossHealthMultiplier;
    Alien::AdjustHealth();
}

void AlienBoss::StartExplosion()
{
    Alien::StartExplosion();
    _hum.Stop();
}

} // namespace Ravelmor
