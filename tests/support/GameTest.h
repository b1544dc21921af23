#pragma once

#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/AlienSpawner.h"
#include "Scripts/Game/RandomWave.h"
#include "Scripts/Game/Stage.h"
#include "content/Content.h"
#include "platform/Animation/AnimationPlayer.h"
#include "tests/driver/GameDriver.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

using namespace GameDriver;
namespace InputDriver = Olvane::Testing::InputDriver;

/// A test of the real scenes, with no window. It also fails when anything asks for an animation that does not exist.
class GameTest : public Olvane::Testing::EngineTest
{
protected:
    /// Starts the game, on the same store if it has run before, and leaves it on the title.
    void Boot(Content::Edition edition = Content::Edition::Production)
    {
        host.preferencesFileName = Content::PreferencesFileName(edition);
        RestartEngine();
        AnimationPlayer::NameMissed().Subscribe([](const AnimationPlayer& player, std::string_view name) {
            ADD_FAILURE() << player.ToString() << " has no animation named " << name;
        });
        Content::Start(edition);
        Step(2);
    }

    void BootToMenu(Content::Edition edition = Content::Edition::Production)
    {
        Boot(edition);
        Press("Skip");
    }

    /// Runs frames until the condition holds. Giving up ends the test, since all that follows would depend on it.
    void RunUntil(const std::function<bool()>& condition, double seconds = 30, std::string_view what = "a condition")
    {
        for (double waited = 0; !condition(); waited += FrameLength)
        {
            if (waited > seconds)
                throw Exception("Gave up waiting for " + std::string(what));
            Step();
        }
    }

    /// Waits for a button to be within reach, taps it, and lets the game answer.
    void Press(std::string_view button)
    {
        const auto tap = [&] { return TryTap(button); };
        RunUntil(tap, 5, button);
        Step(2);
    }

    /// From the menu into the first wave of a new game.
    void StartNewGame()
    {
        Press("New Game");
        if (FindWidget("Confirm") != nullptr)
            Press("Confirm");
        Step(2);
    }

    /// A new game whose first wave neither spawns nor ends, so that the test has the sky to itself.
    void StartEmptySky()
    {
        StartNewGame();
        CurrentLevel().Stage()->CurrentWave()->SetSwitchedOn(false);
        for (const Ref<Alien>& alien : CurrentLevel().Aliens())
            alien->ApplyDamage(nullptr, alien->Health());
        RunUntil([] { return CurrentLevel().Aliens().empty(); });
    }

    /// An alien that has finished zooming in, and that has not moved unless it is allowed to.
    Alien& Spawn(AlienTypeEnum type, Vector2 position, bool holdStill = true)
    {
        Alien& alien = CurrentLevel().AlienSpawner().SpawnAlien(type, position);
        Step();
        if (holdStill)
            alien.SetSpeed(0);
        RunFor(1);
        return alien;
    }
};

} // namespace Ravelmor
