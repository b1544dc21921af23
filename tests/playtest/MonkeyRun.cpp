#include "tests/playtest/MonkeyRun.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/PrefsKeys.h"
#include "Scripts/Game/Alien/AlienBoss.h"
#include "Scripts/Game/Score.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/StagesCollection.h"
#include "framework/Components/Debug/DebugConsole.h"
#include "framework/Modules/Modals.h"
#include "framework/Modules/Screens.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Renderer.h"
#include "platform/Scene/ComponentRegistry.h"
#include "tests/driver/GameDriver.h"
#include "tests/support/BlindDevice.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Ravelmor::Playtest
{

namespace
{

constexpr std::array<std::string_view, 6> WaysOut{"Skip", "Back", "Cancel", "Main Menu", "Abandon Game", "Pause"};
constexpr std::array<std::string_view, 5> WaysOn{"Resume", "Next", "Try Again", "Continue", "New Game"};

/// Drawing costs more than all the rest of a frame, and little that is drawn lasts for fewer frames than this.
constexpr int FramesPerDrawing = 8;

/// The console can make bosses flood the sky, for good, and such frames cost a hundred times the usual. A little of
/// that is enough.
constexpr int FloodCrowd = 500;
constexpr int LongestFlood = 100;

void TapFirstInReach(std::span<const std::string_view> buttons)
{
    for (const std::string_view button : buttons)
        if (GameDriver::TryTap(button))
            return;
}

bool IsOnMenu()
{
    return GameDriver::CanTap("New Game") && GameDriver::CurrentGame().RavelmorLevel() == nullptr;
}

const Stage* RunningStage()
{
    const RavelmorLevel* level = GameDriver::CurrentGame().RavelmorLevel();
    return level != nullptr && !level->HasEnded() ? level->Stage() : nullptr;
}

int Crowd()
{
    return RunningStage() != nullptr ? static_cast<int>(GameDriver::CurrentLevel().Aliens().size()) : 0;
}

} // namespace

MonkeyRun::MonkeyRun(Simulation& simulation, const Options& options)
    : _simulation(simulation), _options(options), _dice(options.seed + 1),
      _monkey(~options.seed, options.edition == Content::Edition::Development), _marksman(ExpertSkill, options.seed + 2)
{
}

Result MonkeyRun::Play()
{
    try
    {
        OpenWindow();
        while (_simulation.Frames() < _options.frames)
        {
            PlayBout();
            if (_dice.OneIn(3))
                StartAgain();
            else
                ReturnToMenu();
            if (_floodedFrames >= LongestFlood)
                StartAgain();
            if (!_dice.OneIn(3))
                ResumeAnyStage();
        }
        ReturnToMenu();
        _result.outcome = "survived";
    }
    catch (const Stuck& stuck)
    {
        fmt::print(stderr, "frame {}: stuck: {}\n", _simulation.Frames(), stuck.what());
    }
    fmt::print("met: {}\n", _met);
    _result.frames = _simulation.Frames();
    return _result;
}

void MonkeyRun::StartAgain()
{
    // Now and then on a new machine, to be rid of what the console has stored and to meet the tutorial again.
    const bool isNew = std::exchange(_floodedFrames, 0) >= LongestFlood || _dice.OneIn(8);
    const auto store = isNew ? Simulation::Store::Empty : Simulation::Store::Kept;
    const auto display = _dice.OneOf<glm::ivec2>({{720, 1280}, {1080, 2520}, {1536, 2048}, {1920, 1080}});
    _simulation.Restart(display, store);
    OpenWindow();
    ++_met["restarts"];
}

void MonkeyRun::OpenWindow()
{
    _window = &Olvane::Testing::BlindDevice::Install(_options.screen);
    _simulation.Step();
}

// The one thing that is not done by hand: it stores the game that a player who had come this far would have, and
// often skips to the stage's last wave or past it, where the bosses and the dialogs are.
void MonkeyRun::ResumeAnyStage()
{
    ReturnToMenu();
    const auto& stages = GameDriver::CurrentGame().StagesCollection->Stages;
    const int id = (_dice.OneIn(5) ? stages.back() : _dice.Pick(stages))->Id();
    std::vector<WeaponTypeEnum> rewards;
    for (const Ref<Stage>& stage : stages)
        if (stage->Id() < id && stage->RewardWeaponType != WeaponTypeEnum::Default)
            rewards.push_back(stage->RewardWeaponType);
    GamePrefs::Write(PrefsKeys::SavedStageId, id);
    GamePrefs::Write(PrefsKeys::Weapons, rewards);

    // The menu reads the saved stage when it comes up.
    _simulation.Press("About");
    _simulation.Press("Back");
    _simulation.Press("Continue");
    if (_dice.OneIn(3))
        return;
    _simulation.AwaitButton("Pause");
    RavelmorLevel& level = GameDriver::CurrentLevel();
    for (std::size_t skips = level.Stage()->Waves.size() - (_dice.OneIn(4) ? 0 : 1); skips > 0; --skips)
        level.LoadNextWave();
}

// Wild bouts are short and never get far. Calm ones last for a stage or two, and turn wild wherever they end up.
void MonkeyRun::PlayBout()
{
    const auto play = [this](int frames, int calm, bool aims) {
        for (; frames > 0 && _simulation.Frames() < _options.frames && _floodedFrames < LongestFlood; --frames)
            PlayFrame(calm, aims);
    };
    if (_dice.OneIn(2))
    {
        const int calm = _dice.OneOf({60, 400});
        play(_dice.Range(0, 4000), calm, /*aims=*/!_dice.OneIn(4));
    }
    const int frames = _dice.Range(0, _dice.OneOf({5, 100, 1000}));
    play(frames, _dice.OneOf({1, 3, 10}), /*aims=*/false);
}

void MonkeyRun::PlayFrame(int calm, bool aims)
{
    const bool isInPlay = GameDriver::CanTap("Pause");
    if (aims && isInPlay && RunningStage() != nullptr)
        _marksman.Act();
    if (!isInPlay && _dice.OneIn(aims ? 12 : 60))
        TapFirstInReach(WaysOn);

    // Every page and dialog gets a pounding, however calm the play around it is.
    if (_dice.OneIn(isInPlay ? calm : std::min(calm, 4)))
    {
        _monkey.Act();

        // Only the first finger on the screen fires, so one that stayed down would disarm the marksman.
        if (aims)
            _monkey.LetGo();
    }
    if (_dice.OneIn(calm * 20))
        UpsetTheMachine();

    Renderer::Current().SetSkippingFrames(!_dice.OneIn(FramesPerDrawing));
    _simulation.Step(_dice.OneIn(10) ? _dice.OneOf({0.0, 1e-6, 0.004, 0.016, 0.05, 0.1, 3.0, 86400.0})
                                     : Simulation::FrameLength);
    if (Crowd() > FloodCrowd)
        ++_floodedFrames;
    if (_simulation.Frames() % 20 == 0)
        NoteWhatIsThere();
}

void MonkeyRun::UpsetTheMachine()
{
    Application& application = Application::Current();
    if (application.IsInBackground() || _dice.OneIn(2))
        application.SetInBackground(!application.IsInBackground());
    else
        _window->Resize({_dice.OneOf({1, 200, 720, 1300, 3840}), _dice.OneOf({1, 300, 777, 1280, 2160})});
}

void MonkeyRun::NoteWhatIsThere()
{
    for (const Screen* page : FindAllInScenes<Screen>())
        ++_met[page->Name()];
    for (const Modal* dialog : FindAllInScenes<Modal>())
        ++_met[dialog->Name()];
    for (const AlienBoss* boss : FindAllInScenes<AlienBoss>())
        ++_met[boss->TemplateKey()];
    if (const Stage* stage = RunningStage())
        _result.stage = std::max(_result.stage, stage->Id());
    int& largestCrowd = _met["largest crowd"];
    largestCrowd = std::max(largestCrowd, Crowd());
    _result.score = std::max(_result.score, GameDriver::CurrentGame().Score->GameScore());
}

void MonkeyRun::ReturnToMenu()
{
    Application::Current().SetInBackground(false);
    Renderer::Current().SetSkippingFrames(true);
    _monkey.LetGo();
    _marksman.LetGo();
    _simulation.RunFor(0.1);
    if (App::Instance()->Console()->IsActive())
        Olvane::Testing::InputDriver::PressKey(Key::BackQuote);

    const auto hasArrived = [] {
        if (IsOnMenu())
            return true;
        TapFirstInReach(WaysOut);
        return false;
    };
    _simulation.RunUntil(hasArrived, "a way to the menu");
    _simulation.RunFor(0.1);
    _simulation.Expect(IsOnMenu() && FindAllInScenes<Modal>().empty() && FindAllInScenes<Screen>().size() == 1 &&
                           FindAllInScenes<Alien>().empty() && GameDriver::FindWidget("Pause") == nullptr,
                       "the menu has the screen to itself");
    if (_options.edition == Content::Edition::Production)
        _simulation.Expect(Time::Scale() == 1, "time runs on the menu");
    ++_met["returns"];
}

} // namespace Ravelmor::Playtest
