/*
 * Walks the game from the title through a campaign and back to the menu, pressing buttons between
 * stages and letting the player act during them. Play runs the steps in order, and each step
 * relies on the page that the one before it left open. A Stuck thrown by any of them is caught in
 * Play and becomes the result. PlayStage fills the shared record afresh for each stage, and the
 * result, the printed lines and the score checks read it afterwards.
 */
#include "tests/playtest/Playthrough.h"

#include "Scripts/GUI/OverlayAndModal/GameOverModal.h"
#include "Scripts/GUI/OverlayAndModal/GameWonModal.h"
#include "Scripts/GUI/Screens/StageCompleteScreen.h"
#include "Scripts/Game/Leaderboard.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/StagesCollection.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Screens.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/UI/TextLabel.h"
#include "tests/driver/GameDriver.h"
#include "tests/playtest/Marksman.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Ravelmor::Playtest
{

namespace
{

constexpr double SettlingTime = 0.8;

/// No wave takes nearly this long, whoever plays it.
constexpr float LongestWave = 600;

int CurrentScore()
{
    return GameDriver::CurrentGame().Score->GameScore();
}

} // namespace

Playthrough::Playthrough(Simulation& simulation, const Options& options)
    : _simulation(simulation), _options(options), _photographer(options)
{
}

Result Playthrough::Play(Player& player)
{
    Result result;
    // Must run before the tour, which plays further stages and so replaces the record, the score
    // and the frame count.
    const auto takeStock = [&] {
        result.stage = _record.StageId();
        result.score = CurrentScore();
        result.frames = _simulation.Frames();
    };
    try
    {
        StartCampaign();
        const StageEnd end = PlayCampaign(player);
        LeaveResultDialog(end);
        takeStock();
        if (_photographer.IsWanted())
            TourTheRest();
        // Set last, so that a dead end in the tour still leaves the default outcome, "stuck".
        result.outcome = end == StageEnd::Won ? "won" : "lost";
    }
    catch (const Stuck& stuck)
    {
        fmt::print(stderr, "frame {}: stuck: {}\n", _simulation.Frames(), stuck.what());
        _photographer.Take("stuck");
        takeStock();
    }
    return result;
}

void Playthrough::StartCampaign()
{
    _simulation.RunFor(1.5);
    _photographer.Take("page-title");

    // The order matches the option's values: difficulty 2 presses the Hard button. Options::Parse
    // keeps the index within 0 to 2.
    const std::array<std::string_view, 3> difficulties{Texts::Tags::Easy, Texts::Tags::Medium, Texts::Tags::Hard};
    Leave("page-main", "Difficulty");
    Leave("page-difficulty", difficulties.at(static_cast<std::size_t>(_options.difficulty)));
    _simulation.Press("New Game");
}

Playthrough::StageEnd Playthrough::PlayCampaign(Player& player)
{
    for (;;)
    {
        const StageEnd end = PlayStage(player);
        fmt::print("{}\n", _record.ToString());
        if (end != StageEnd::Completed)
            return end;
        Leave(fmt::format("stage{:02}-won", _record.StageId()), "Next");
    }
}

Playthrough::StageEnd Playthrough::PlayStage(Player& player)
{
    _simulation.AwaitButton("Pause");
    const RavelmorLevel& level = GameDriver::CurrentLevel();
    const auto& completed = *Screens::Instance()->GetScreen<StageCompleteScreen>();
    const auto& won = *Modals::Instance()->GetModal<GameWonModal>();
    const auto& lost = *Modals::Instance()->GetModal<GameOverModal>();

    // The player acts before the step, so that the frame can answer its touches; the record and
    // the photographer then see the outcome. The record has to watch first, since the time limit
    // is read from it.
    for (_record = {}; !completed.IsRunning() && !won.IsRunning() && !lost.IsRunning();)
    {
        player.Act();
        _simulation.Step();
        _record.Watch(level);
        _photographer.WatchPlay();
        if (_record.SecondsInWave() > LongestWave)
            throw Stuck("a wave does not end: " + _record.ToString());
    }
    // A finger left down here would still be on the screen when the next button is tapped.
    player.LetGo();
    return completed.IsRunning() ? StageEnd::Completed : won.IsRunning() ? StageEnd::Won : StageEnd::Lost;
}

void Playthrough::LeaveResultDialog(StageEnd end)
{
    const bool isWon = end == StageEnd::Won;
    const std::string picture = isWon ? "dialog-game-won" : "dialog-game-over";
    _simulation.AwaitButton("Main Menu");
    _simulation.RunFor(SettlingTime);
    _photographer.Take(picture);

    const int score = CurrentScore();
    const std::string& shown = Ref(FindInScenes<RunResultModal>())->ScoreValueText->Text();
    _simulation.Expect(shown == std::to_string(score), "the dialog shows the final score");
    // The score must have grown since the last wave began; an equal score counts as an error.
    if (isWon)
        _simulation.Expect(score > _record.ScoreBeforeWave(), "the last boss's bonus is in the score");
    // A win is expected to offer a name whatever the score, a defeat only if the score makes the
    // leaderboard. If the Name button does not come, Press throws Stuck.
    if (isWon || GameDriver::CurrentGame().Leaderboard->IsInTopLeaderboard(score))
    {
        SaveName();
        _photographer.Take(picture + "-saved");
    }
    _simulation.Press("Main Menu");
    _simulation.AwaitButton("New Game");
}

void Playthrough::SaveName()
{
    _simulation.Press("Name");
    Olvane::Testing::InputDriver::TypeText(_options.player);
    _simulation.Press("Save");
    _simulation.RunFor(SettlingTime);

    const auto& entries = GameDriver::CurrentGame().Leaderboard->Entries();
    const Leaderboard::LeaderboardDTO entry{_options.player, CurrentScore()};
    // None would mean that the name was not saved, two that it was entered twice.
    _simulation.Expect(std::ranges::count(entries, entry) == 1, "the name is on the leaderboard");
}

// Starts and ends at the main menu. The order matters: the overwrite page and Continue both need a
// saved stage, and Cancel leaves the overwrite page without starting a new game.
void Playthrough::TourTheRest()
{
    for (const auto& [button, page] :
         {std::pair{"Leaderboard", "page-leaderboard"}, {"Settings", "page-settings"}, {"About", "page-about"}})
    {
        _simulation.Press(button);
        Leave(page, "Back");
    }

    // The overwrite page needs a saved game, and a won campaign leaves none.
    const StagesCollection& stages = *GameDriver::CurrentGame().StagesCollection;
    if (!stages.IsStageSaved())
    {
        Marksman guide(ExpertSkill, _options.seed);
        _simulation.Press("New Game");
        // Plays on until a completed stage leaves a save. A campaign that ends first also leaves
        // the loop, as "Main Menu" is pressed in either case.
        while (PlayStage(guide) == StageEnd::Completed && !stages.IsStageSaved())
            _simulation.Press("Next");
        _simulation.Press("Main Menu");
    }
    Leave("page-main-saved", "New Game");
    Leave("page-overwrite", "Cancel");

    _simulation.Press("Continue");
    _simulation.RunFor(4);
    _simulation.Press("Pause");
    Leave("dialog-pause", "Resume");

    IdlePlayer idler;
    // With nobody acting the planet should fall, but a stage that is completed all the same is
    // followed by the next until the run ends.
    while (PlayStage(idler) == StageEnd::Completed)
        _simulation.Press("Next");
    Leave("dialog-game-over", "Main Menu");
}

void Playthrough::Leave(const std::string& page, std::string_view button)
{
    _simulation.AwaitButton(button);
    // The button can be within reach while the page still moves, so the picture waits a little
    // longer.
    _simulation.RunFor(SettlingTime);
    _photographer.Take(page);
    _simulation.Press(button);
}

} // namespace Ravelmor::Playtest
