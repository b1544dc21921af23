#pragma once

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/RavelmorGame.h"
#include "tests/support/EngineTest.h"

namespace Ravelmor
{

/// The game mode with its parts and a plain store, but with no pages and no level: enough for what the game keeps and
/// looks up.
class GameModeFixture : public Olvane::Testing::EngineTest
{
protected:
    /// Starts the application afresh on the same store and runs its first frames. It has three difficulties, three
    /// stages, and the spawn points "left" and "right", laid out 100 to either side of the screen's centre.
    void Boot();

    /// The text that the store holds for one of the game's keys.
    static std::optional<std::string> Stored(std::string_view name);
    static void Store(std::string_view name, std::string text);

    Ref<RavelmorGame> game;

    /// Changes the scene before any of its hooks has run.
    std::function<void()> customize;

private:
    void BuildScene(Scene& scene);
};

} // namespace Ravelmor
