/*
 * Turns the aliens of the current level into a list of things to shoot at, sorted by threat. An
 * alien that is running, living and on the screen becomes one target, with its active shields as
 * covers. If its body has no collider, its living arms take its place in the list.
 */
#include "tests/playtest/Targets.h"

#include "Scripts/Game/Alien/AlienBoss03.h"
#include "Scripts/Game/Alien/Arm.h"
#include "Scripts/Game/Alien/InvulnerablePart.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/Shield/Shield.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Physics/Collider.h"
#include "tests/driver/GameDriver.h"

#include <algorithm>

namespace Ravelmor::Playtest
{

namespace
{

// For scale: an ordinary alien is a threat of about 1 when it appears, and of 10 when it arrives.
constexpr float BossThreat = 2;
// Above the 10 or so of an alien that has arrived, so a boss with its beam on comes first.
constexpr float DrainingBossThreat = 12;

float ThreatOf(const Alien& alien)
{
    if (alien.AlienClass() == AlienClassEnum::Boss)
    {
        // The cast gives null for the other bosses, which then keep the plain BossThreat.
        const auto* lance = dynamic_cast<const AlienBoss03*>(&alien);
        return lance != nullptr && lance->AttackBeamLineRenderer->IsSwitchedOn() ? DrainingBossThreat : BossThreat;
    }
    const float distance = PlanarDistance(alien.Owner().Position(), alien.LevelPlanet().Owner().Position());
    // The floors give an alien already in range 0 s and keep a halted one from dividing by zero.
    // With damage 10, speed 2 and 18 units to go, 9 s are left and the threat is 10 / (1 + 9) = 1;
    // in range it is 10.
    const float secondsLeft = std::max(distance - alien.AttackRange(), 0.0F) / std::max(alien.Speed(), 1.0F);
    return alien.Damage() / (1 + secondsLeft);
}

Target TargetOf(const Alien& alien)
{
    const SceneObject& body = alien.Owner();
    Target target{.position = body.Position(),
                  .radius = alien.Radius * body.LocalScale().x,
                  .threat = ThreatOf(alien),
                  .isBoss = alien.AlienClass() == AlienClassEnum::Boss,
                  .shape = body.Find<Collider>()};
    // A shield that is off or dead stops nothing, so it is no cover.
    for (const Ref<Shield>& shield : alien.Shields)
        if (shield->IsTurnedOn() && shield->IsLiving())
            target.covers.push_back({&shield->Owner().Get<Collider>(), !shield->Invulnerable});
    return target;
}

/// A boss without a body to hit is hurt through its arms, for which its armour is one more cover.
void AddArms(const Alien& boss, Target target, std::vector<Target>& targets)
{
    // `target` is this function's own copy and serves as a template: the arms share the boss's
    // threat, flag and covers, and differ only in position, radius and shape.
    for (const InvulnerablePart* armour : boss.Owner().FindAllInChildren<InvulnerablePart>())
        target.covers.push_back({armour->Owner().FindInChildren<Collider>(), false});
    for (const Arm* arm : boss.Owner().FindAllInChildren<Arm>())
    {
        target.position = arm->Owner().Position();
        target.radius = arm->Width() / 2;
        target.shape = &arm->Owner().Get<Collider>();
        if (arm->IsLiving())
            targets.push_back(target);
    }
}

} // namespace

std::vector<Target> SpotTargets()
{
    std::vector<Target> targets;
    for (const Ref<Alien>& alien : GameDriver::CurrentLevel().Aliens())
    {
        if (!alien->IsRunning() || !alien->IsLiving() || !alien->IsOnScreen())
            continue;
        Target target = TargetOf(*alien);
        if (target.shape != nullptr)
            targets.push_back(std::move(target));
        else
            AddArms(*alien, std::move(target), targets);
    }
    // The sort is stable, so equal threats, such as the arms of one boss, keep the order in which
    // they were found.
    std::ranges::stable_sort(targets, std::greater(), &Target::threat);
    return targets;
}

} // namespace Ravelmor::Playtest
