#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Base/LevelStatusEnum.h"
#include "Scripts/Game/AlienSpawner.h"
#include "Scripts/Prelude.h"
#include "framework/Components/Games/Level.h"

#include <span>
#include <vector>

namespace Olvane::Platform
{
class Camera;
} // namespace Olvane::Platform

namespace Ravelmor
{

class Alien;
class Bullet;
class HUD;
class ObjectRoot;
class Planet;
class Stage;
class Wave;

/// One run. It owns the aliens in play, follows the planet, the stages and the waves, scores the dead once a frame and
/// decides between victory and defeat.
class RavelmorLevel final : public Level
{
public:
    Event<Ravelmor::Stage&> StageStarted;
    Event<Ravelmor::Stage&> StageFinished;
    Event<Wave&> WaveStarted;
    Event<Wave&> WaveFinished;
    Event<> AliensDied;

    /// Every alien of the run that is neither back in the pool nor destroyed. Spawning appends to it, so walk it by
    /// index.
    const std::vector<Ref<Alien>>& Aliens() const { return _aliens; }

    // The camera and the planet are there from `Begin` to `End`, the stage from the end of the first frame.
    Olvane::Platform::Camera* Camera() const { return _camera.Get(); }
    Ravelmor::Planet* Planet() const { return _planet.Get(); }
    Ravelmor::Stage* Stage() const { return _stage.Get(); }

    Ravelmor::AlienSpawner& AlienSpawner() { return _alienSpawner; }
    LevelStatusEnum LevelStatus() const { return _levelStatus; }
    bool IsSuccessful() const { return _isSuccessful; }

    bool Begin() override;
    bool End() override;
    bool Pause(bool pauseStatus) override;

    /// Clears the play field and begins the stage that the stages collection names.
    void RestartLevel();
    void LoadNextStage();

    /// Clears the play field and skips the rest of the running wave.
    void LoadNextWave();

    void OnGameFinished();
    void OnLevelPaused();
    void OnLevelResumed();
    void OnBulletFired(Bullet& bullet);

    /// `aliens` are those that one hit test of the bullet killed.
    void OnAliensDied(Bullet& bullet, std::span<const Ref<Alien>> aliens);

    /// The dead are dealt with together, in the late-frame pass.
    void OnAlienDied(Alien& /*alien*/) {}
    void OnAlienDisabled(Alien& alien);
    void TutorialHandAccomplished();

protected:
    void OnAwaken() override;
    void OnLateFrame() override;

private:
    void Initialize();
    void Deinitialize();
    void FollowPlay(bool follow);
    Routine BeginCurrentStageAsync();
    Routine LeaveAsync();

    void ActivateSpawnedAliens();
    void ScoreDeadAliens();
    void RemoveDeadAliens();
    void RemoveAllAliens();
    void RemoveAlienAt(std::size_t index);
    Wave* CurrentWave() const;

    void OnAlienSpawned(Alien& alien);
    void OnAlienDestroyed();
    void OnPlanetExploding();
    void OnPlanetDied();
    void OnStageStarted(Ravelmor::Stage& stage);
    void OnStageFinished(Ravelmor::Stage& stage);
    void OnWaveStarted(Wave& wave);
    void OnWaveFinished(Wave& wave);
    static void ShowTutorialHand(bool enabled);

    LazyGame _game;
    Ref<HUD> _hud;
    Ref<ObjectRoot> _objectRoot;
    Ref<Olvane::Platform::Camera> _camera;
    Ref<Ravelmor::Planet> _planet;
    Ref<Ravelmor::Stage> _stage;
    Ravelmor::AlienSpawner _alienSpawner;
    std::vector<Ref<Alien>> _aliens;

    /// Placed since the last late-frame pass, and still inactive.
    std::vector<Ref<Alien>> _spawnedAliens;

    /// The laser kills of this frame; a member so that its storage is reused.
    std::vector<Ref<Alien>> _destroyedAliens;
    std::vector<Ref<SceneObject>> _sceneRootObjects;
    LevelStatusEnum _levelStatus = LevelStatusEnum::Playing;
    bool _isSuccessful = false;
    bool _isTutorialHandActive = false;
};

} // namespace Ravelmor
