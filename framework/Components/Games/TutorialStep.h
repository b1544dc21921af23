#pragma once

#include "platform/Core/Ref.h"

#include <functional>

namespace Olvane::Engine
{

class Tutorial;

/// One step of a tutorial, with something to do when it starts and when it is finished.
class TutorialStep
{
public:
    std::function<void()> OnStartedFn;
    std::function<void()> OnFinishedFn;

    explicit TutorialStep(Engine::Tutorial& tutorial);
    virtual ~TutorialStep() = default;

    /// Throws `NullReferenceException` once the game has let go of the tutorial.
    Engine::Tutorial& Tutorial() const { return *_tutorial; }

    virtual void OnStarted();
    virtual void OnFinished();

private:
    Platform::Ref<Engine::Tutorial> _tutorial;
};

} // namespace Olvane::Engine
