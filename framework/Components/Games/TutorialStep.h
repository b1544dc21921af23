#pragma once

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

    explicit TutorialStep(Engine::Tutorial& tutorial) : _tutorial(&tutorial) {}
    virtual ~TutorialStep() = default;

    Engine::Tutorial& Tutorial() const { return *_tutorial; }

    virtual void OnStarted();
    virtual void OnFinished();

private:
    Engine::Tutorial* _tutorial;
};

} // namespace Olvane::Engine
