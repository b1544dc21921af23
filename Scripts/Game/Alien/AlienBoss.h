#pragma once

#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Utility/LoopSound.h"

namespace Ravelmor
{

/// A boss ship: its health follows the difficulty, it is announced, and it hums for as long as it lives.
class AlienBoss : public Alien
{
public:
    std::string SoundLoop;

    void Serialize(Archive& archive) override;
    void OnSpawned() override;

protected:
    void Deinitialize() override;
    void AdjustHealth() override;
    void StartExplosion() override;

private:
    LoopSound _hum;
};

} // namespace Ravelmor
