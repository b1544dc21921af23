#pragma once

#include "tests/playtest/Marksman.h"
#include "tests/playtest/Monkey.h"
#include "tests/playtest/Playthrough.h"

#include <map>

namespace Olvane::Testing
{
class BlindDevice;
} // namespace Olvane::Testing

namespace Ravelmor::Playtest
{

/// Leaves the game to the monkey, bout after bout, on a machine that stutters, loses the focus and resizes its window.
/// A bout ends either with a quit and a new start, or with the proof that ordinary taps still lead to the menu.
class MonkeyRun
{
public:
    MonkeyRun(Simulation& simulation, const Options& options);

    /// Plays for at least the frames that the options ask for, and prints a line of what it met on the way.
    Result Play();

private:
    void StartAgain();
    void OpenWindow();
    void ResumeAnyStage();
    void PlayBout();
    void PlayFrame(int calm, bool aims);
    void UpsetTheMachine();
    void NoteWhatIsThere();

    /// Throws `Stuck` at a dead end.
    void ReturnToMenu();

    Simulation& _simulation;
    const Options& _options;
    Dice _dice;
    Monkey _monkey;

    /// Chance alone would never win a stage.
    Marksman _marksman;

    Olvane::Testing::BlindDevice* _window = nullptr;
    Result _result;
    int _floodedFrames = 0;

    /// For each thing met, the number of times that it was there when looked for.
    std::map<std::string, int> _met;
};

} // namespace Ravelmor::Playtest
