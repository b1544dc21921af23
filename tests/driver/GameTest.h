#pragma once

#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Game/AlienSpawner.h"
#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Game/Planet.h"
#include "Scripts/Game/RandomWave.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/StagesCollection.h"
#include "Scripts/Game/WeaponsCollection.h"
#include "content/Content.h"
#include "platform/Scene/ComponentRegistry.h"
#include "tests/driver/GameDriver.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

using namespace GameDriver;
namespace InputDriver = Olvane::Testing::InputDriver;

/// A test of the real scenes, with no window. It also fails when anything asks for an animation that does not exist.
/// Tests set the numbers that they rely on through the overrides, or read them from the running objects, so that tuning
/// the game does not break them.
class GameTest : public Olvane::Testing::EngineTest
{
protected:
    /// In plain view, and far from the planet and from every button.
    static constexpr Vector2 Sky{360, 800};

    static Planet& Homeworld();
    static WeaponsCollection& Roster();
    static StagesCollection& Stages();
    static DifficultySettings& Difficulty();
    static int GameScore();
    static int StageId();
    static Vector2 PositionOf(const SceneComponent& component);

    /// The one component of this class, such as a page or a dialog, whether it shows or not.
    template <class T>
    static T& The()
    {
        return *Ref(FindInScenes<T>(Search::IncludeInactive));
    }

    template <class T>
    static bool IsUp()
    {
        return The<T>().IsRunning();
    }

    /// How many clips whose paths hold this text have begun and not ended. A paused one counts.
    static int Playing(std::string_view clip);
    static bool IsSounding(std::string_view clip) { return Playing(clip) > 0; }

    /// Starts the game, on the same store if it has run before, and leaves it on the title.
    void Boot(Content::Edition edition = Content::Edition::Production);
    void BootToMenu(Content::Edition edition = Content::Edition::Production);

    /// Runs frames until the condition holds. Giving up ends the test, since all that follows would depend on it.
    void RunUntil(const std::function<bool()>& condition, double seconds = 30, std::string_view what = "a condition");

    /// Waits for a button to be within reach, taps it, and lets the game answer.
    void Press(std::string_view button);

    /// From the menu into the first wave of a new game.
    void StartNewGame();

    /// A new game whose first wave neither spawns nor ends, so that the test has the sky to itself. The difficulty
    /// scales neither the aliens' speed nor the bosses' health in it.
    void StartEmptySky();

    /// An alien that has finished zooming in, and that has not moved unless it is allowed to.
    Alien& Spawn(AlienTypeEnum type, Vector2 position, bool holdStill = true);

    /// A short swipe through the point, and the frame in which its shot lands.
    void Shoot(Vector2 through, Vector2 direction = {1, 0});

    /// The same with the charging laser, after holding the touch until its meter is full.
    void ShootCharged(Vector2 through, Vector2 direction = {1, 0});

    static void Equip(WeaponTypeEnum type);

    // Short cuts past the fight.
    static void Kill(BaseObject& object);
    static void SkipToLastWave();
    static void FinishStage();

    /// Destroys the planet, and waits until the dialog takes touches.
    void LoseGame();

    /// Back to the menu by way of the pause dialog.
    void AbandonGame();
};

} // namespace Ravelmor
