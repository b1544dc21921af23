/*
 * Runs a level from its scene setup to the return to the menu. Begin collects the scene's objects,
 * and Initialize prepares the HUD, weapons and subscriptions; from then on the events of stages,
 * waves, aliens and the planet drive the play and are passed on to the HUD, score and dialogs.
 * Spawned aliens are listed at once but activated late in the frame, where dead ones are then
 * scored and removed. The level status decides whether a resume, a skipped wave or a dialog still
 * has an effect. Initialize and Deinitialize form a pair, and RestartLevel runs both without
 * reloading the scene.
 */
#include "Scripts/Base/RavelmorLevel.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/GUI/GameInfo.h"
#include "Scripts/GUI/OverlayAndModal/BossInfo.h"
#include "Scripts/GUI/OverlayAndModal/HUD.h"
#include "Scripts/GUI/OverlayAndModal/StageInfo.h"
#include "Scripts/GUI/OverlayAndModal/TutorialHand.h"
#include "Scripts/GUI/RunDialogs.h"
#include "Scripts/GUI/WeaponsHUD.h"
#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/ObjectRoot.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/StagesCollection.h"
#include "Scripts/Game/Wave.h"
#include "Scripts/Game/WavesCollection.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "framework/Modules/Overlays.h"
#include "platform/Graphics/Camera.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/Scene/Destroy.h"
#include "platform/Scene/SceneManager.h"

#include <algorithm>

namespace Ravelmor
{

namespace
{

/// One shot that kills at least this many aliens makes them all explode in style.
constexpr std::size_t BigExplosionKills = 3;

template <class T>
void ShowOverlay(bool shown)
{
    // Asks for the current state first, so callers such as ShowTutorialHand can repeat a request
    // without switching the overlay again.
    Overlays& overlays = *Overlays::Instance();
    if (overlays.IsOverlayActive<T>() != shown)
        overlays.SetOverlayActive<T>(shown);
}

bool IsDead(const Alien& alien)
{
    return alien.LifeState() == LifeStateEnum::Dead;
}

bool WasKilledByLaser(const Alien& alien)
{
    return alien.DestroyedByBulletType == BulletTypeEnum::Laser ||
           alien.DestroyedByBulletType == BulletTypeEnum::Laser2;
}

/// A listed alien is followed until it goes, so it is still there when its destruction is announced.
bool HasBeenDestroyed(const Ref<Alien>& alien)
{
    return alien->IsDestroyed();
}

} // namespace

void RavelmorLevel::OnAwaken()
{
    Level::OnAwaken();
    _hud = Overlays::Instance()->GetOverlay<HUD>();
}

bool RavelmorLevel::Begin()
{
    if (!Level::Begin())
        return false;

    const auto roots = SceneManager::Current().ActiveScene().Roots();
    // A copy of the roots as they are now, which End destroys. Objects that become roots later are
    // not in it.
    _sceneRootObjects.assign(roots.begin(), roots.end());
    // Has to come before Camera::Main(), because it moves the main tag to the level's camera.
    _game->SetMainCameraActive(false);
    _camera = Camera::Main();
    _objectRoot = FindInScenes<ObjectRoot>();
    _planet = FindInScenes<Ravelmor::Planet>();
    _planet->Owner().SetPosition(_game->GamePositions->PlanetPosition->Position());

    Initialize();
    StartRoutine(BeginCurrentStageAsync());
    return true;
}

bool RavelmorLevel::End()
{
    // Read before the base call, which may change the answer.
    const bool hadBegun = HasBegun();
    if (!Level::End())
        return false;

    // Quitting while the scene loads ends a level that has set nothing up.
    if (hadBegun)
    {
        // Comes before the roots are destroyed, because it still unsubscribes from the planet and
        // despawns the aliens.
        Deinitialize();
        for (const Ref<SceneObject>& root : _sceneRootObjects)
            Destroy(root.Get());
        StartRoutine(LeaveAsync());
    }
    return true;
}

bool RavelmorLevel::Pause(bool pauseStatus)
{
    // While the application quits, the base pause is not even tried.
    if (_game->IsQuitting() || !Level::Pause(pauseStatus))
        return false;
    // Only pausing opens a dialog; resuming passes through here without one.
    if (pauseStatus)
        RunDialogs::ShowPause();
    return true;
}

void RavelmorLevel::RestartLevel()
{
    // Also clears the stage, without which BeginCurrentStageAsync would take the stage as begun
    // and do nothing.
    Deinitialize();
    Initialize();
    StartRoutine(BeginCurrentStageAsync());
}

void RavelmorLevel::Initialize()
{
    ShowOverlay<HUD>(true);
    // The stored value says that the tutorial is done, hence the negation: a missing or false
    // value shows the hand.
    _isTutorialHandActive = !GamePrefs::Read(PrefsKeys::TutorialHand, false);
    ShowTutorialHand(_isTutorialHandActive);

    _game->Weapons->ActivateWeapons();
    _hud->WeaponsHUD->UpdateWeaponsUI();
    _hud->WeaponsHUD->Show(true);
    _hud->OnGameStarted(_game->Score->GameScore(), _game->Leaderboard->HiScore());

    // Runs before the stage's own Begin, as the order of handlers described at FollowPlay
    // requires.
    FollowPlay(true);
    // Puts a restarted level back in play after a defeat; until then, resuming would not return
    // the weapons.
    _levelStatus = LevelStatusEnum::Playing;
}

void RavelmorLevel::Deinitialize()
{
    ShowTutorialHand(false);
    RunDialogs::CloseAll();
    // Unsubscribes before the waves and stages are told of the end, so that events they raise
    // while stopping no longer reach this level.
    FollowPlay(false);
    _game->WavesCollection->OnLevelEnd();
    _game->StagesCollection->OnLevelEnd();
    RemoveAllAliens();
    _stage = nullptr;
}

// The level hears of a finished wave before the stage does, because a stage subscribes only when it begins. The
// tutorial rule relies on that: the stage has not moved on to its next wave yet.
void RavelmorLevel::FollowPlay(bool follow)
{
    // One list of events serves both directions, so each subscription made here is also undone
    // here. A new event belongs in this method.
    _planet->Exploding.SetSubscribed(follow, this, &RavelmorLevel::OnPlanetExploding);
    _planet->Died.SetSubscribed(follow, this, &RavelmorLevel::OnPlanetDied);
    _alienSpawner.OnAlienSpawned.SetSubscribed(follow, this, &RavelmorLevel::OnAlienSpawned);
    for (const Ref<Ravelmor::Stage>& stage : _game->StagesCollection->Stages)
    {
        stage->StageStarted.SetSubscribed(follow, this, &RavelmorLevel::OnStageStarted);
        stage->StageFinished.SetSubscribed(follow, this, &RavelmorLevel::OnStageFinished);
        for (const Ref<Wave>& wave : stage->Waves)
        {
            wave->WaveStarted.SetSubscribed(follow, this, &RavelmorLevel::OnWaveStarted);
            wave->WaveFinished.SetSubscribed(follow, this, &RavelmorLevel::OnWaveFinished);
        }
    }
}

Routine RavelmorLevel::BeginCurrentStageAsync()
{
    // The level may end during this wait, which is why HasEnded is asked only afterwards.
    co_await Wait::EndOfFrame();

    // Of two restarts in one frame, only the first begins the stage.
    if (HasEnded() || _stage)
        co_return;
    _stage = _game->StagesCollection->CurrentStage();
    _stage->Begin();
}

Routine RavelmorLevel::LeaveAsync()
{
    // By the next step the level has been torn down, so the overlays are hidden and the menu
    // opened only after this frame.
    co_await Wait::EndOfFrame();
    ShowOverlay<HUD>(false);
    ShowOverlay<StageInfo>(false);
    ShowOverlay<BossInfo>(false);
    App::Instance()->GoToMenu();
}

void RavelmorLevel::LoadNextStage()
{
    Ravelmor::Stage* next = _game->StagesCollection->LoadNextStage();
    // No next stage means that the campaign is complete, which counts as winning.
    if (next == nullptr)
    {
        OnGameFinished();
        return;
    }
    // Set before Begin, because handlers that run during it, such as OnAlienSpawned through
    // CurrentWave, read this field.
    _stage = next;
    next->Begin();
}

void RavelmorLevel::LoadNextWave()
{
    RemoveAllAliens();
    // After a victory or defeat, or with no stage begun, the aliens are still removed but no wave
    // is ended.
    if (Wave* wave = CurrentWave(); wave != nullptr && _levelStatus == LevelStatusEnum::Playing)
        wave->End();
}

Wave* RavelmorLevel::CurrentWave() const
{
    return _stage ? _stage->CurrentWave() : nullptr;
}

void RavelmorLevel::OnGameFinished()
{
    // Both OnStageFinished and LoadNextStage lead here, so this keeps the victory from being
    // handled twice, or after a defeat.
    if (_levelStatus != LevelStatusEnum::Playing)
        return;
    _levelStatus = LevelStatusEnum::Victory;
    ShowOverlay<HUD>(false);
    RunDialogs::ShowGameWon();
    // OnStageFinished may just have saved the progress, so clearing it here, afterwards, keeps a
    // completed campaign from being resumed.
    _game->StagesCollection->ClearSavedStage();
}

void RavelmorLevel::OnLevelPaused()
{
    _game->Weapons->DeactivateWeapons();
    // Hides the hand but leaves _isTutorialHandActive alone, so that OnLevelResumed can show it
    // again.
    ShowTutorialHand(false);
}

void RavelmorLevel::OnLevelResumed()
{
    // A pause during the planet's explosion must not hand the weapons back.
    if (_levelStatus != LevelStatusEnum::Playing)
        return;
    _game->Weapons->ActivateWeapons();
    ShowTutorialHand(_isTutorialHandActive);
}

void RavelmorLevel::TutorialHandAccomplished()
{
    ShowTutorialHand(false);
    // Without this, the next resume would bring the hand back.
    _isTutorialHandActive = false;
    GamePrefs::Write(PrefsKeys::TutorialHand, true);
}

void RavelmorLevel::ShowTutorialHand(bool enabled)
{
    ShowOverlay<TutorialHand>(enabled);
}

void RavelmorLevel::OnLateFrame()
{
    // The order matters: an alien that is dead on arrival is handled in the same frame, and
    // scoring must come before removal, which empties the list that it reads.
    ActivateSpawnedAliens();
    ScoreDeadAliens();
    RemoveDeadAliens();
}

void RavelmorLevel::ActivateSpawnedAliens()
{
    // One at a time from the front: an alien may spawn others as it arrives, or be destroyed by its own hooks.
    while (!_spawnedAliens.empty())
    {
        // The reference is copied and taken off the list before activation, because activating may
        // add to or erase from that list.
        const Ref<Alien> alien = _spawnedAliens.front();
        _spawnedAliens.erase(_spawnedAliens.begin());
        alien->Owner().SetActive(true);
        // Activation may have destroyed the alien, so the reference is tested again.
        if (alien)
            alien->OnSpawned();
    }
}

void RavelmorLevel::ScoreDeadAliens()
{
    _destroyedAliens.clear();
    for (const Ref<Alien>& alien : _aliens)
    {
        if (!IsDead(*alien))
            continue;
        // Laser kills are gathered and scored as one group, while a boss is scored on its own
        // whatever killed it.
        if (WasKilledByLaser(*alien))
            _destroyedAliens.push_back(alien);
        if (alien->AlienClass() == AlienClassEnum::Boss)
            _game->Score->AddBossScore(*alien);
    }

    const Wave* wave = CurrentWave();
    // Three laser kills in one frame make one call with three aliens, not three calls. During a
    // boss wave, or with no wave, the group brings no score.
    if (!_destroyedAliens.empty() && wave != nullptr && !wave->IsBossWave())
        _game->Score->AddScore(_destroyedAliens, BulletTypeEnum::Laser);
}

void RavelmorLevel::RemoveDeadAliens()
{
    // Goes backwards, so a removal shifts only entries already tested: with three aliens the order
    // is 2, 1, 0. With none, the test fails at once and the wrapped index is never used.
    for (std::size_t index = _aliens.size(); index-- > 0;)
        if (IsDead(*_aliens[index]))
            RemoveAlienAt(index);
}

void RavelmorLevel::RemoveAllAliens()
{
    while (!_aliens.empty())
        RemoveAlienAt(_aliens.size() - 1);
}

void RavelmorLevel::RemoveAlienAt(std::size_t index)
{
    // A copy is needed, because the next line destroys the list's own reference.
    const Ref<Alien> alien = _aliens[index];
    // Erased before despawning, so that if this disables the alien and OnAlienDisabled is called,
    // the alien is no longer found and is not removed twice.
    _aliens.erase(_aliens.begin() + static_cast<std::ptrdiff_t>(index));
    std::erase(_spawnedAliens, alien);
    // A despawned alien may be used again, and OnAlienSpawned would then subscribe a second time.
    alien->Destroyed.Unsubscribe(this, &RavelmorLevel::OnAlienDestroyed);
    _alienSpawner.DespawnAlien(*alien);
}

void RavelmorLevel::OnAlienSpawned(Alien& alien)
{
    _aliens.emplace_back(alien);
    alien.Destroyed.Subscribe(this, &RavelmorLevel::OnAlienDestroyed);
    _objectRoot->AddAlien(alien);
    // The wave and the target are set while the alien waits in the queue; ActivateSpawnedAliens
    // switches it on later. Once the planet is no longer alive, the alien gets no target.
    alien.SetWave(CurrentWave());
    if (_planet->LifeState() == LifeStateEnum::Alive)
        alien.SetTarget(_planet.Get());
    _spawnedAliens.emplace_back(alien);
}

// Whoever destroys an alien in play (a Template, a tool, a scene load) takes it out of the run for good: there is
// nothing left to return to the pool. One that was still on its way in has not left its wave by deactivation.
void RavelmorLevel::OnAlienDestroyed()
{
    // Must run before the lists are purged, since it needs the references to the queued aliens.
    for (const Ref<Alien>& alien : _spawnedAliens)
        if (HasBeenDestroyed(alien))
            alien->ForgetSpawn();
    // Erases directly and not through RemoveAlienAt, which would despawn an object that is already
    // destroyed.
    std::erase_if(_aliens, HasBeenDestroyed);
    std::erase_if(_spawnedAliens, HasBeenDestroyed);
}

void RavelmorLevel::OnAlienDisabled(Alien& alien)
{
    const auto place = std::find(_aliens.begin(), _aliens.end(), Ref<Alien>(alien));
    // Not finding the alien is normal, as RemoveAlienAt may have taken it off the list already.
    if (place != _aliens.end())
        RemoveAlienAt(static_cast<std::size_t>(place - _aliens.begin()));
}

void RavelmorLevel::OnBulletFired(Bullet& bullet)
{
    _objectRoot->AddBullet(bullet);
}

void RavelmorLevel::OnAliensDied(Bullet& /*bullet*/, std::span<const Ref<Alien>> aliens)
{
    // The size of the whole group decides for each alien in it: two kills leave the effect off for
    // both, three turn it on for all three.
    for (const Ref<Alien>& alien : aliens)
        alien->SetPlayBigExplosionEffects(aliens.size() >= BigExplosionKills);
    // No stage is set between a restart and the end of that frame. Progress is skipped then, but
    // the event is still raised.
    if (_stage)
    {
        _stage->OnAliensDied(aliens);
        _hud->GameInfo->UpdateStageProgress(_stage->Progress());
    }
    AliensDied.Raise();
}

void RavelmorLevel::OnPlanetExploding()
{
    // The defeat counts from the start of the explosion. The dialog follows in OnPlanetDied,
    // unless a restart has set the status back to playing.
    _levelStatus = LevelStatusEnum::Defeat;
    _game->Weapons->DeactivateWeapons();
    _hud->WeaponsHUD->Show(false);
    ShowTutorialHand(false);
}

void RavelmorLevel::OnPlanetDied()
{
    // The planet may finish exploding between a restart and the beginning of the stage.
    if (_levelStatus == LevelStatusEnum::Defeat)
        RunDialogs::ShowGameOver();
}

void RavelmorLevel::OnStageStarted(Ravelmor::Stage& stage)
{
    _hud->OnStageStarted(stage);
    _hud->GameInfo->OnUpdateScore(_game->Score->GameScore(), /*forceUpdate=*/true, /*animate=*/false);
    _planet->SetPlanet(stage);
    StageStarted.Raise(stage);
}

void RavelmorLevel::OnStageFinished(Ravelmor::Stage& stage)
{
    _hud->OnStageFinished(stage);
    if (stage.AutoSave)
        _game->SaveGame();
    _game->Weapons->UnlockWeapon(stage.RewardWeaponType);
    StageFinished.Raise(stage);
    _planet->OnStageFinished();
    ShowTutorialHand(false);

    // The final stage ends the run as a victory and skips the dialog for a completed stage.
    if (_game->StagesCollection->IsStageFinal())
        OnGameFinished();
    else
        RunDialogs::ShowStageComplete(stage);
}

void RavelmorLevel::OnWaveStarted(Wave& wave)
{
    _hud->OnWaveStarted(wave);
    WaveStarted.Raise(wave);
}

void RavelmorLevel::OnWaveFinished(Wave& wave)
{
    _hud->OnWaveFinished(wave);
    // The tutorial ends with the first wave, index 0, of the stage whose id is 1. Finishing the
    // wave at index 1, or a wave of another stage, does not touch it.
    if (_stage->Id() == 1 && _stage->CurrentWaveIndex() == 0)
        TutorialHandAccomplished();
    WaveFinished.Raise(wave);
}

} // namespace Ravelmor
