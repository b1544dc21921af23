/*
 * Starts the real game for a test, moves it through its menus, and sets up or cuts short a fight.
 * Boot comes first, since the accessors reach through the current game or level. Some helpers act
 * by touch and others change the running objects directly. RunUntil is the shared way to wait, and
 * it measures time in simulated frames, so a slow machine does not use up the limit.
 */
#include "tests/driver/GameTest.h"

#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Weapon/LaserGun2.h"
#include "Scripts/Weapon/WeaponCharging.h"
#include "platform/Animation/AnimationPlayer.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"

#include <algorithm>

namespace Ravelmor
{

namespace
{

// With the default direction, a shot through (360, 800) swipes from (300, 800) to (420, 800).
constexpr float HalfSwipe = 60;

} // namespace

Planet& GameTest::Homeworld()
{
    return *CurrentLevel().Planet();
}

WeaponsCollection& GameTest::Roster()
{
    return *CurrentGame().Weapons;
}

StagesCollection& GameTest::Stages()
{
    return *CurrentGame().StagesCollection;
}

DifficultySettings& GameTest::Difficulty()
{
    return *CurrentGame().GameSettings->DifficultySettings;
}

int GameTest::GameScore()
{
    return CurrentGame().Score->GameScore();
}

int GameTest::StageId()
{
    return CurrentLevel().Stage()->Id();
}

Vector2 GameTest::PositionOf(const SceneComponent& component)
{
    return component.Owner().Position();
}

int GameTest::Playing(std::string_view clip)
{
    return static_cast<int>(std::ranges::count_if(FindAllInScenes<AudioSource>(), [clip](const AudioSource* source) {
        return (source->IsPlaying() || source->IsPaused()) && source->Clip()->Name().find(clip) != std::string::npos;
    }));
}

void GameTest::Boot(Content::Edition edition)
{
    host.preferencesFileName = Content::PreferencesFileName(edition);
    RestartEngine();
    // Subscribed before the content starts, so that an animation missed in the very first frames
    // is reported too. The failure is recorded and the test runs on.
    AnimationPlayer::NameMissed().Subscribe([](const AnimationPlayer& player, std::string_view name) {
        ADD_FAILURE() << player.ToString() << " has no animation named " << name;
    });
    Content::Start(edition);
    Step(2);
}

void GameTest::BootToMenu(Content::Edition edition)
{
    Boot(edition);
    Press("Skip");
}

void GameTest::RunUntil(const std::function<bool()>& condition, double seconds, std::string_view what)
{
    for (int frames = 0; !condition(); ++frames)
    {
        if (frames * FrameLength > seconds)
            throw Exception("Gave up waiting for " + std::string(what));
        Step();
    }
}

void GameTest::Press(std::string_view button)
{
    // The tap is itself the condition: it fails frame after frame until the button is within
    // reach, and its first success ends the wait, so the button is tapped once.
    const auto tap = [&] { return TryTap(button); };
    RunUntil(tap, 5, button);
    Step(2);
}

void GameTest::StartNewGame()
{
    Press("New Game");
    // Without this check, a start that asks for no confirmation would wait five seconds and then
    // throw.
    if (FindWidget("Confirm") != nullptr)
        Press("Confirm");
    Step(2);
}

void GameTest::StartEmptySky()
{
    StartNewGame();
    Difficulty().AlienSpeedMultiplier = 1;
    Difficulty().BossHealthMultiplier = 1;
    // The wave is switched off before its aliens die, so that clearing the sky cannot set it going
    // again.
    CurrentLevel().Stage()->CurrentWave()->SetSwitchedOn(false);
    for (const Ref<Alien>& alien : CurrentLevel().Aliens())
        Kill(*alien);
    RunUntil([] { return CurrentLevel().Aliens().empty(); });
}

Alien& GameTest::Spawn(AlienTypeEnum type, Vector2 position, bool holdStill)
{
    Alien& alien = CurrentLevel().AlienSpawner().SpawnAlien(type, position);
    Step();
    if (holdStill)
        alien.SetSpeed(0);
    // An alien that is not held still travels during this second, so it is no longer at the given
    // position afterwards.
    RunFor(1);
    return alien;
}

void GameTest::Shoot(Vector2 through, Vector2 direction)
{
    InputDriver::Swipe(through - direction * HalfSwipe, through + direction * HalfSwipe);
    Step();
}

void GameTest::ShootCharged(Vector2 through, Vector2 direction)
{
    Equip(WeaponTypeEnum::LaserGun2);
    InputDriver::TouchDown(through - direction * HalfSwipe);
    // The touch stays down while the meter fills, and its release completes the same line that
    // Shoot draws.
    RunUntil([] { return Roster().LaserGun2->Charging->IsCharged(); }, 5, "a full meter");
    InputDriver::TouchUp(through + direction * HalfSwipe);
    Step();
}

void GameTest::Equip(WeaponTypeEnum type)
{
    Roster().UnlockWeapon(type);
    Roster().ActivateWeapons();
}

void GameTest::Kill(BaseObject& object)
{
    object.ApplyDamage(nullptr, object.Health());
}

void GameTest::SkipToLastWave()
{
    while (!CurrentLevel().Stage()->AreAllWavesSpawned())
        CurrentLevel().LoadNextWave();
}

void GameTest::FinishStage()
{
    SkipToLastWave();
    // Once all waves have spawned, one more load ends the stage; before that it would only bring
    // the next wave.
    CurrentLevel().LoadNextWave();
}

void GameTest::LoseGame()
{
    Kill(Homeworld());
    RunUntil([] { return CanTap("Try Again"); });
}

void GameTest::AbandonGame()
{
    Press("Pause");
    Press("Abandon Game");
    RunUntil([] { return CurrentGame().RavelmorLevel() == nullptr; });
    Step(2);
}

} // namespace Ravelmor
