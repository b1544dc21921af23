#include "Scripts/GUI/OverlayAndModal/TutorialStroke.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Game/Alien/Alien.h"
#include "platform/Graphics/Camera.h"

#include <algorithm>
#include <vector>

namespace Ravelmor
{

namespace
{

/// Where the player sees the level's living aliens, those that have not yet come in left out.
std::vector<Vector2> AlienScreenPositions(const RavelmorLevel& level)
{
    std::vector<Vector2> positions;
    for (const Ref<Alien>& alien : level.Aliens())
        if (alien->Owner().IsActive() && alien->LifeState() == LifeStateEnum::Alive)
            positions.emplace_back(level.Camera()->WorldToScreen(alien->Owner().Position()));
    return positions;
}

} // namespace

void TutorialStroke::OnLateFrame()
{
    const RavelmorLevel* level = _game->RavelmorLevel();
    if (level == nullptr || level->Camera() == nullptr)
        return;
    const std::vector<Vector2> aliens = AlienScreenPositions(*level);
    if (aliens.empty())
        return;

    const auto [left, right] = std::ranges::minmax(aliens, {}, &Vector2::x);
    Owner().SetPosition(Vector3((left + right) / 2.0F, Owner().Position().z));
    Owner().SetRotation(left == right ? 0 : DegreesOf(right - left));
}

} // namespace Ravelmor
