/*
 * Picks out the moments of play worth a picture and saves each of them once, under a fixed name.
 * WatchPlay looks at the wave or boss, the weapons and the planet after a frame, and hands each
 * condition to TakeAfter. That keeps a running time per name and calls Take when the scene has
 * lasted long enough. Without a folder the device stays null, and both Take and WatchPlay do
 * nothing.
 */
#include "tests/playtest/Photographer.h"

#include "Scripts/Bullet/DeathWaveBullet.h"
#include "Scripts/Bullet/Laser2Bullet.h"
#include "Scripts/Bullet/ShockWaveBullet.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/Shield/Shield.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/Wave.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/Backend/Video/GlesDevice.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Renderer.h"
#include "platform/Scene/ComponentRegistry.h"
#include "tests/driver/GameDriver.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ravelmor::Playtest
{

namespace
{

/// By then a beam has reached its full width, and what it has hit is exploding.
constexpr float MidShot = 0.07F;

bool IsBeingHit(const Alien& alien)
{
    return alien.LifeState() == LifeStateEnum::Exploding && alien.DestroyedByBulletType.has_value();
}

} // namespace

Photographer::Photographer(const Options& options) : _folder(options.shots)
{
    if (_folder.empty())
        return;
    std::filesystem::create_directories(_folder);
    _device = &GlesDevice::InstallOffscreen(options.screen);
    Renderer::Current().SetSkippingFrames(true);
}

void Photographer::Take(const std::string& name)
{
    // The name is noted only when pictures are wanted, and insert reports false for a name already
    // there, which stops a second picture.
    if (IsWanted() && _taken.insert(name).second)
        _device->Capture().SavePng(_folder / (name + ".png"));
}

void Photographer::WatchPlay()
{
    if (!IsWanted())
        return;
    const RavelmorLevel& level = GameDriver::CurrentLevel();
    if (level.Stage() != nullptr && level.Stage()->CurrentWave() != nullptr)
        WatchWave(*level.Stage());
    WatchWeapons();
    TakeAfter(0.7F, !level.Planet()->IsLiving(), "planet-exploding");
}

void Photographer::WatchWave(const Stage& stage)
{
    const std::string prefix = fmt::format("stage{:02}", stage.Id());
    const std::string wave = fmt::format("{}-wave{}", prefix, stage.CurrentWaveIndex() + 1);
    // The condition is constantly true, so this time runs from the first frame in which the stage
    // has a wave.
    TakeAfter(0.7F, true, prefix + "-start");

    const std::vector<Ref<Alien>>& aliens = GameDriver::CurrentLevel().Aliens();
    if (stage.CurrentWave()->IsBossWave())
    {
        for (const Ref<Alien>& alien : aliens)
            if (alien->AlienClass() == AlienClassEnum::Boss)
                WatchBoss(*alien, prefix + "-" + alien->TemplateKey());
        return;
    }

    // The sky is at its fullest a few seconds into a wave, or when a short one has brought all that it has.
    constexpr float FillingTime = 6;
    // This time is kept under the bare wave name, apart from the "-shot" entry that TakeAfter
    // resets. The sum stands left of the || so that it grows on every call.
    const bool isFull = (_sceneLengths[wave] += Time::FrameTime()) > FillingTime || stage.CurrentWave()->IsSpawned();
    const bool isKilling = std::ranges::any_of(aliens, [](const Ref<Alien>& alien) { return IsBeingHit(*alien); });
    TakeAfter(MidShot, isFull && isKilling, wave + "-shot");
}

void Photographer::WatchBoss(const Alien& boss, const std::string& prefix)
{
    // all_of is true for an empty list, so a boss without shields counts as covered and gets no
    // "-2-open" picture.
    const bool isCovered =
        std::ranges::all_of(boss.Shields, [](const Ref<Shield>& shield) { return shield->IsTurnedOn(); });
    const bool isWounded = boss.IsLiving() && boss.Health() < boss.MaxHealth() / 2;
    TakeAfter(1.5F, true, prefix + "-1-arriving");
    TakeAfter(0.12F, boss.IsLiving() && !isCovered, prefix + "-2-open");
    TakeAfter(MidShot, isWounded, prefix + "-3-hit");
    TakeAfter(4, isWounded, prefix + "-4-fighting");
    TakeAfter(boss.ExplodingDuration() / 2, !boss.IsLiving(), prefix + "-5-exploding");
}

void Photographer::WatchWeapons()
{
    // A wait of 0 still needs a frame time above zero, because TakeAfter compares with a strict
    // "greater than".
    const WeaponCharging& meter = *GameDriver::CurrentGame().Weapons->LaserGun2->Charging;
    TakeAfter(0, meter.Progress > 0.6F, "weapon-charging");
    TakeAfter(0, meter.IsCharged(), "weapon-charged");
    TakeAfter(MidShot, FindInScenes<Laser2Bullet>() != nullptr, "weapon-charged-shot");
    TakeAfter(0.6F, FindInScenes<ShockWaveBullet>() != nullptr, "weapon-shock-wave");
    TakeAfter(1.2F, FindInScenes<DeathWaveBullet>() != nullptr, "weapon-death-wave");
}

// One frame with the condition off sets the time back to 0. At a frame time of 0.025, a wait of
// 0.07 is met on the third frame in a row, at 0.075.
void Photographer::TakeAfter(float seconds, bool isOn, const std::string& name)
{
    float& length = _sceneLengths[name];
    length = isOn ? length + Time::FrameTime() : 0;
    if (length > seconds)
        Take(name);
}

} // namespace Ravelmor::Playtest
