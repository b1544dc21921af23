#pragma once

#include "framework/Components/Games/TutorialStep.h"
#include "framework/Prelude.h"

#include <memory>
#include <utility>
#include <vector>

namespace Olvane::Engine
{

inline namespace Modules
{
class Game;
} // namespace Modules

/// A list of steps that is run forward, one at a time. Every refusal throws and changes nothing.
class Tutorial : public Referable
{
public:
    using StepList = std::vector<std::shared_ptr<TutorialStep>>;

    /// What a step does when it starts, and when it is finished.
    using StepActions = std::pair<std::function<void()>, std::function<void()>>;

    /// Raised with true when it ended on its last step.
    Event<bool> Ended;

    explicit Tutorial(Modules::Game& game);

    Modules::Game* Game() const { return _game.Get(); }
    bool IsActive() const { return _isActive; }
    const std::shared_ptr<TutorialStep>& CurrentStep() const { return _currentStep; }
    int CurrentStepIndex() const { return _currentStepIndex; }
    const StepList& Steps() const { return _steps; }

    void SetSteps(StepList steps);
    void SetSteps(const std::vector<StepActions>& steps);

    /// No step starts until the first `Run`. False when it is already active.
    bool Begin();

    /// Finishes the current step and starts the next, or ends after the last. Given a step, it jumps forward to that
    /// one without finishing the current.
    void Run(std::shared_ptr<TutorialStep> specificStep = nullptr);
    void FinishCurrentStep();

    /// False when it is not active.
    bool End();

private:
    void RequireActive() const;
    void Advance();
    void JumpTo(std::shared_ptr<TutorialStep> step);
    void StartStep(int index, std::shared_ptr<TutorialStep> step);
    void Rewind();

    Ref<Modules::Game> _game;
    bool _isActive = false;
    std::shared_ptr<TutorialStep> _currentStep;
    int _currentStepIndex = 0;
    StepList _steps;
};

} // namespace Olvane::Engine
