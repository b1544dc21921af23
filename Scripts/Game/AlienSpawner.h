#pragma once

#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Prelude.h"
#include "platform/Core/Math.h"

#include <span>
#include <string>
#include <string_view>

namespace Ravelmor
{

class Alien;
class SpawnArea;

/// Takes aliens from the object pool, places them and announces them; they stay inactive until the level activates
/// them at the end of the frame.
class AlienSpawner
{
public:
    Event<Alien&> OnAlienSpawned;
    Event<std::span<const Ref<Alien>>> OnAliensSpawned;

    Alien& SpawnAlien(std::string_view templateKey, Vector2 position);
    Alien& SpawnAlien(AlienTypeEnum type, Vector2 position);
    Alien& SpawnAlien(AlienTypeEnum type, const SpawnArea& area);

    void DespawnAlien(Alien& alien);

private:
    Alien& CreateAlien(const std::string& templateKey) const;

    float _alienScaleMultiplier = 1;
};

} // namespace Ravelmor
