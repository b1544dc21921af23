#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Prelude.h"
#include "platform/Scene/SceneComponent.h"

namespace Ravelmor
{

/// Lays the tutorial hand's stroke through the aliens in play, from the leftmost to the rightmost, so that a player who
/// copies the hand hits them however far they have come. The stroke runs along its object's x axis, centred on it;
/// until an alien shows, it stays where it was put.
class TutorialStroke final : public SceneComponent
{
private:
    void OnLateFrame() override;

    LazyGame _game;
};

} // namespace Ravelmor
