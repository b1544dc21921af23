#include "framework/Components/Games/TutorialStep.h"

namespace Olvane::Engine
{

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
