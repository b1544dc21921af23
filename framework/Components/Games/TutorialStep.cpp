/*
 * Passes a step's start and finish on to its callbacks; an empty one is skipped, since calling it
 * would throw.
 */
#include "framework/Components/Games/TutorialStep.h"

#include "framework/Components/Games/Tutorial.h"

namespace Olvane::Engine
{

TutorialStep::TutorialStep(Engine::Tutorial& tutorial) : _tutorial(tutorial) {}

void TutorialStep::OnStarted()
{
    if (OnStartedFn)
        OnStartedFn();
}

void TutorialStep::OnFinished()
{
    if (OnFinishedFn)
        OnFinishedFn();
}

} // namespace Olvane::Engine
