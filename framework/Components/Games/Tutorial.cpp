/*
 * Drives a list of steps from `SetSteps` through `Begin` and repeated calls of `Run` to `End`. The
 * methods share the active flag, the current step and its index, which is -1 before the first
 * step. A step's callbacks run in the middle of these methods and may end the tutorial, so the
 * state is read again after them.
 */
#include "framework/Components/Games/Tutorial.h"

#include "framework/Modules/Game.h"

#include <algorithm>
#include <fmt/core.h>

namespace Olvane::Engine
{

Tutorial::Tutorial(Modules::Game& game) : _game(game) {}

void Tutorial::SetSteps(StepList steps)
{
    if (_isActive)
        throw Exception(Texts::Errors::TutorialIsActive);
    Rewind();
    _steps = std::move(steps);
}

void Tutorial::SetSteps(const std::vector<StepActions>& steps)
{
    StepList list;
    for (const auto& [onStarted, onFinished] : steps)
    {
        TutorialStep& step = *list.emplace_back(std::make_shared<TutorialStep>(*this));
        step.OnStartedFn = onStarted;
        step.OnFinishedFn = onFinished;
    }
    SetSteps(std::move(list));
}

bool Tutorial::Begin()
{
    if (_isActive)
        return false;
    if (_steps.empty())
        throw Exception(fmt::format(Texts::Errors::ObjectCannotBeNull, "Steps"));
    _isActive = true;
    return true;
}

void Tutorial::Run(std::shared_ptr<TutorialStep> specificStep)
{
    RequireActive();
    if (specificStep)
        JumpTo(std::move(specificStep));
    else
        Advance();
}

void Tutorial::FinishCurrentStep()
{
    RequireActive();
    // The copy keeps the step alive if its callback ends the tutorial, which drops `_currentStep`.
    const std::shared_ptr<TutorialStep> step = _currentStep;
    if (!step)
        throw ArgumentNullException("CurrentStep");
    step->OnFinished();
}

bool Tutorial::End()
{
    if (!_isActive)
        return false;
    _isActive = false;
    // Raised before `Rewind`, while handlers can still read the last step; with three steps, index
    // 2 gives true.
    Ended.Raise(_currentStepIndex + 1 == std::ssize(_steps));
    Rewind();
    return true;
}

void Tutorial::RequireActive() const
{
    if (!_isActive)
        throw Exception(Texts::Errors::TutorialIsNotActive);
}

void Tutorial::Advance()
{
    if (_currentStep)
        FinishCurrentStep();

    // Finishing the step may have ended the tutorial.
    const int next = _currentStepIndex + 1;
    // Ending sets the index back to -1, so `next` is 0 and only `_isActive` keeps the first step
    // from starting again.
    if (_isActive && next < std::ssize(_steps))
        StartStep(next, _steps[static_cast<std::size_t>(next)]);
    else
        End();
}

void Tutorial::JumpTo(std::shared_ptr<TutorialStep> step)
{
    if (step == _currentStep)
        throw Exception(fmt::format(Texts::Errors::ObjectAlreadyAssigned, "specificStep"));
    const auto place = std::ranges::find(_steps, step);
    const int index = place == _steps.end() ? -1 : static_cast<int>(place - _steps.begin());
    // With index 2 current, index 1 is refused and index 4 passes. A step that is not listed has
    // -1 and is refused too once a listed one is current.
    if (index < _currentStepIndex)
        throw Exception(Texts::Errors::TutorialStepWasAlreadyAssigned);
    StartStep(index, std::move(step));
}

void Tutorial::StartStep(int index, std::shared_ptr<TutorialStep> step)
{
    // Set first, so that `OnStarted` already finds its own step as the current one.
    _currentStepIndex = index;
    _currentStep = step;

    // A missing step is reached like any other, so that the next run goes past it.
    if (!step)
        ThrowMissingReference(typeid(TutorialStep));
    step->OnStarted();
}

void Tutorial::Rewind()
{
    _currentStepIndex = -1;
    _currentStep = nullptr;
}

} // namespace Olvane::Engine
