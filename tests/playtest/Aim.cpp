#include "tests/playtest/Aim.h"

#include "Scripts/Bullet/LaserBullet.h"
#include "platform/Core/Application.h"
#include "platform/Physics/Collider.h"

#include <algorithm>

namespace Ravelmor::Playtest
{

namespace
{

/// How far a swipe runs on before its first target and after its last.
constexpr float FollowThrough = 110;

/// Besides the lines to its neighbours, a target is tried from this many sides.
constexpr int SidesTried = 8;

/// The end of the follow-through, which stops at the edge of the screen.
Vector2 FollowedThrough(Vector2 point, Vector2 direction)
{
    const Vector2 screen = Application::Current().ScreenSize();
    float reach = FollowThrough;
    for (const int axis : {0, 1})
        if (direction[axis] != 0)
            reach = std::min(reach, ((direction[axis] > 0 ? screen[axis] : 0) - point[axis]) / direction[axis]);
    return point + direction * reach;
}

Aim Through(Vector2 first, Vector2 last, Vector2 direction, bool isCharged)
{
    return {FollowedThrough(first, -direction), FollowedThrough(last, direction), isCharged};
}

/// From 0 for a miss, or a shot that is turned away, to 1 for a hit in the middle.
float HitQuality(const Target& target, Vector2 origin, Vector2 direction, bool isCharged)
{
    const Vector2 way = target.position - origin;
    const float offCentre = std::abs(way.x * direction.y - way.y * direction.x);
    const auto distance = offCentre < target.radius ? target.shape->DistanceAlong(origin, direction) : std::nullopt;
    if (!distance)
        return 0;

    const bool isTurnedAway = std::ranges::any_of(target.covers, [&](const Cover& cover) {
        const std::optional<float> coverDistance = cover.shape->DistanceAlong(origin, direction);
        return coverDistance && *coverDistance <= *distance && !(isCharged && cover.isBreakable);
    });
    const float miss = offCentre / target.radius;
    return isTurnedAway ? 0 : 1 - miss * miss;
}

/// Keeps the best of the swipes that it is shown, among those that hurt the main target.
class Shortlist
{
public:
    Shortlist(const Target& main, std::span<const Target> targets) : _main(main), _targets(targets) {}

    const std::optional<Aim>& Best() const { return _best; }

    void Consider(const Aim& aim)
    {
        const Vector2 direction = NormalizedOrZero(aim.to - aim.from);
        const Vector2 origin = aim.from - direction * LaserBullet::RayLeadIn;
        if (direction == Vector2(0) || HitQuality(_main, origin, direction, aim.isCharged) == 0)
            return;

        float worth = 0;
        for (const Target& target : _targets)
            worth += target.threat * HitQuality(target, origin, direction, aim.isCharged);
        if (worth > _bestWorth)
        {
            _bestWorth = worth;
            _best = aim;
        }
    }

private:
    const Target& _main;
    std::span<const Target> _targets;
    std::optional<Aim> _best;
    float _bestWorth = 0;
};

std::optional<Aim> BestAimAt(const Target& main, std::span<const Target> targets, bool isCharged)
{
    Shortlist shortlist(main, targets);
    for (const Target& other : targets)
    {
        const Vector2 direction = NormalizedOrZero(other.position - main.position);
        shortlist.Consider(Through(main.position, other.position, direction, isCharged));
    }
    for (int side = 0; side < SidesTried; ++side)
    {
        const Vector2 direction = Rotated({0, 1}, 360.0F * static_cast<float>(side) / SidesTried);
        shortlist.Consider(Through(main.position, main.position, direction, isCharged));
    }
    return shortlist.Best();
}

} // namespace

std::optional<Aim> ChooseAim(std::span<const Target> targets, bool canCharge)
{
    for (const Target& main : targets)
    {
        std::optional<Aim> aim = BestAimAt(main, targets, false);
        if (!aim && canCharge)
            aim = BestAimAt(main, targets, true);
        if (aim)
            return aim;
    }
    return std::nullopt;
}

std::optional<Aim> ChooseAimFrom(Vector2 finger, std::span<const Target> targets)
{
    // The charge is meant for a shield, and goes to something else only when none is left.
    for (const bool wantsShield : {true, false})
        for (const Target& main : targets)
        {
            if (wantsShield && std::ranges::none_of(main.covers, &Cover::isBreakable))
                continue;
            Shortlist shortlist(main, targets);
            for (const Target& other : targets)
                shortlist.Consider(
                    {finger, FollowedThrough(other.position, NormalizedOrZero(other.position - finger)), true});
            if (shortlist.Best())
                return shortlist.Best();
        }
    return std::nullopt;
}

} // namespace Ravelmor::Playtest
