#pragma once

#include "tests/playtest/Photographer.h"
#include "tests/playtest/Player.h"
#include "tests/playtest/Simulation.h"
#include "tests/playtest/StageRecord.h"

namespace Ravelmor::Playtest
{

/// How far a player got.
struct Result
{
    /// "won", "lost" or "stuck"; for the monkey, "survived" or "stuck".
    std::string_view outcome = "stuck";
    int stage = 0;
    int score = 0;
    int frames = 0;
};

/// Takes a player through the game: it presses the buttons of the pages and dialogs, and leaves the stages to the
/// player.
class Playthrough
{
public:
    Playthrough(Simulation& simulation, const Options& options);

    /// From the title through one campaign, without Try Again, and back to the menu. It prints a line for each stage.
    Result Play(Player& player);

private:
    enum class StageEnd
    {
        Completed,
        Won,
        Lost
    };

    void StartCampaign();
    StageEnd PlayCampaign(Player& player);
    StageEnd PlayStage(Player& player);
    void LeaveResultDialog(StageEnd end);
    void SaveName();

    /// Pictures the pages and dialogs that a campaign does not pass. It comes last, so that it changes no result.
    void TourTheRest();

    /// Waits until the page with this button has come to rest, pictures it and presses the button.
    void Leave(const std::string& page, std::string_view button);

    Simulation& _simulation;
    const Options& _options;
    Photographer _photographer;
    StageRecord _record;
};

} // namespace Ravelmor::Playtest
