/*
 * Plays with one finger as a small state machine that counts frames. Act runs the current phase
 * down and then ends it: Resting leads through Decide to Tapping, Holding or Swiping, and Holding
 * leads through AimChargedShot to Swiping. A finished tap or swipe goes back to Resting. Enter is
 * the one place that sets a phase together with its length, which assumes one call of Act for each
 * frame of Simulation::FrameLength.
 */
#include "tests/playtest/Marksman.h"

#include "Scripts/GUI/WeaponUI.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "Scripts/Weapon/DeathWave.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/ShockWave.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "tests/driver/GameDriver.h"
#include "tests/playtest/Simulation.h"

#include <algorithm>
#include <cmath>

namespace Ravelmor::Playtest
{

namespace
{

namespace InputDriver = Olvane::Testing::InputDriver;

// The sums of the threats on the screen at which the two waves are worth their long wait.
constexpr float ShockWavePressure = 14;
constexpr float DeathWavePressure = 20;

/// A person holds on a little longer than the ring takes to fill, to be sure of it.
constexpr float HoldMargin = 0.1F;

const WeaponUI* ChooseWaveButton(const WeaponsCollection& weapons, std::span<const Target> targets)
{
    float pressure = 0;
    for (const Target& target : targets)
        pressure += target.threat;

    // The death wave passes every shield, so a boss is always worth one.
    const bool wantsDeathWave = pressure >= DeathWavePressure || std::ranges::any_of(targets, &Target::isBoss);
    // A death wave that cannot fire falls through to the shock wave, which goes by pressure alone.
    // At a pressure of 16 without a boss only the shock wave is considered.
    if (wantsDeathWave && weapons.DeathWave->CanFire())
        return GameDriver::ButtonOf(*weapons.DeathWave);
    if (pressure >= ShockWavePressure && weapons.ShockWave->CanFire())
        return GameDriver::ButtonOf(*weapons.ShockWave);
    return nullptr;
}

} // namespace

void Marksman::Act()
{
    if (--_framesLeft > 0)
    {
        if (_phase == Phase::Swiping)
        {
            // Dividing by the frames left gives even steps. A swipe entered with 4 frames moves by
            // 1/3, 1/2 and then all of what remains, so the finger arrives one call before it is
            // lifted.
            _finger += (_destination - _finger) / static_cast<float>(_framesLeft);
            InputDriver::TouchMove(_finger);
        }
        return;
    }

    switch (_phase)
    {
    case Phase::Resting:
        return Decide();
    case Phase::Holding:
        return AimChargedShot();
    case Phase::Swiping:
        InputDriver::TouchUp(_destination);
        break;
    case Phase::Tapping:
        InputDriver::Tap(_destination);
        break;
    }
    // Lateness was already spent before the shot, so a casual swipe takes 0.3 + 0.5 = 0.8 seconds
    // in all.
    Enter(Phase::Resting, _skill.swipeInterval - _skill.lateness);
}

void Marksman::LetGo()
{
    // A planned tap has not touched the screen yet, so only these two phases have a finger to
    // lift.
    if (_phase == Phase::Holding || _phase == Phase::Swiping)
        InputDriver::TouchUp(_finger);
    Enter(Phase::Resting, 0);
}

void Marksman::Decide()
{
    const WeaponsCollection& weapons = *GameDriver::CurrentGame().Weapons;
    const std::vector<Target> targets = SpotTargets();
    if (const WeaponUI* button = ChooseWaveButton(weapons, targets))
    {
        _destination = Fumbled(button->Owner().Position());
        return Enter(Phase::Tapping, _skill.lateness);
    }

    const std::optional<Aim> aim = ChooseAim(targets, !weapons.LaserGun2->IsLocked());
    // The phase stays Resting with its count run out, so the next call of Act looks again.
    if (!aim)
        return;
    _finger = Fumbled(aim->from);
    _destination = Fumbled(aim->to);
    InputDriver::TouchDown(_finger);
    if (aim->isCharged)
        Enter(Phase::Holding, weapons.LaserGun2->Charging->TotalChargingTime + HoldMargin - _skill.lateness);
    else
        Enter(Phase::Swiping, _skill.lateness);
}

void Marksman::AimChargedShot()
{
    // The finger stays where it is, so only the far end is chosen anew. Without a new aim the
    // destination from Decide stands.
    if (const std::optional<Aim> aim = ChooseAimFrom(_finger, SpotTargets()))
        _destination = Fumbled(aim->to);
    Enter(Phase::Swiping, _skill.lateness);
}

void Marksman::Enter(Phase phase, float seconds)
{
    _phase = phase;
    _framesLeft = static_cast<int>(std::lround(seconds / Simulation::FrameLength));
}

Vector2 Marksman::Fumbled(Vector2 point)
{
    // The slip has a fixed length and a random direction. The clamp may shorten it at the edge of
    // the screen.
    const Vector2 slip = Rotated({_skill.aimError, 0}, _random.Range(0.0F, 360.0F));
    return glm::clamp(point + slip, Vector2(0), Application::Current().ScreenSize() - 1.0F);
}

} // namespace Ravelmor::Playtest
