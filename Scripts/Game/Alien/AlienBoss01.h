#pragma once

#include "Scripts/Game/Alien/AlienBoss.h"

namespace Ravelmor
{

class AliensSpawnDefinition;

/// The first boss, which answers hits and lost shields with batches of aliens.
class AlienBoss01 : public AlienBoss
{
public:
    std::vector<std::string> Waypoints;
    std::vector<Ref<AliensSpawnDefinition>> ShieldDestroyedAliensSpawnDefinitions;

    void Serialize(Archive& archive) override;
    void OnBulletHit(Bullet& bullet) override;
};

} // namespace Ravelmor
