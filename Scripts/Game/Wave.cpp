/*
 * Runs one wave from start to end, switching its object on and off and adding up frame time in
 * between.
 */
#include "Scripts/Game/Wave.h"

#include "Scripts/Game/Alien/Alien.h"
#include "platform/Core/Time.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor
{

void Wave::Begin()
{
    _isSpawned = false;
    _isFinished = false;
    _runningTime = 0;
    Owner().SetActive(true);
    // The overrides follow the reset and precede the event, so subscribers meet a wave that is
    // already set up.
    ApplyOverrides();
    WaveStarted.Raise(*this);
}

void Wave::End()
{
    Owner().SetActive(false);
    WaveFinished.Raise(*this);
}

void Wave::AddAlien(Alien& alien)
{
    _aliens.emplace_back(alien);
}

void Wave::RemoveAlien(Alien& alien)
{
    std::erase(_aliens, Ref<Alien>(alien));
}

void Wave::OnFrame()
{
    _runningTime += Time::FrameTime();
}

} // namespace Ravelmor
