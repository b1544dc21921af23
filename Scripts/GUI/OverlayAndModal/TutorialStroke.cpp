#include "Scripts/GUI/OverlayAndModal/TutorialStroke.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Base/RavelmorLevel.h"
#include "Scripts/Game/Alien/Alien.h"
#include "platform/Graphics/Camera.h"

#include <optional>

namespace Ravelmor
{

namespace
{

/// The leftmost and the rightmost of the aliens that the player sees.
struct Ends
{
    Vector2 left;
    Vector2 right;
};

/// Left out are the dead and those that have not yet come in. Screen points, since the stroke lies on the screen.
std::optional<Ends> EndsOfTheLivingAliens(const RavelmorLevel& level)
{
    std::optional<Ends> ends;
    for (const Ref<Alien>& alien : level.Aliens())
    {
        if (!alien->Owner().IsActive() || alien->LifeState() != LifeStateEnum::Alive)
            continue;
        const Vector2 point = level.Camera()->WorldToScreen(alien->Owner().Position());
        if (!ends)
            ends = Ends{point, point};
        else if (point.x < ends->left.x)
            ends->left = point;
        else if (point.x > ends->right.x)
            ends->right = point;
    }
    return ends;
}

} // namespace

void TutorialStroke::OnLateFrame()
{
    const RavelmorLevel* level = _game->RavelmorLevel();
    if (level == nullptr || level->Camera() == nullptr)
        return;
    const std::optional<Ends> ends = EndsOfTheLivingAliens(*level);
    if (!ends)
        return;

    Owner().SetPosition(Vector3((ends->left + ends->right) / 2.0F, Owner().Position().z));
    Owner().SetRotation(ends->left == ends->right ? 0 : DegreesOf(ends->right - ends->left));
}

} // namespace Ravelmor
