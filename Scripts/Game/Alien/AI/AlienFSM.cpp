/*
 * Starts in the zoom-in state and moves on when the zoom is reported finished. From then on,
 * approach and attack run side by side in one state.
 */
#include "Scripts/Game/Alien/AI/AlienFSM.h"

#include "Scripts/Game/Alien/AI/ApproachTargetActivity.h"
#include "Scripts/Game/Alien/AI/AttackTargetActivity.h"

namespace Ravelmor
{

void AlienFSM::OnAwaken()
{
    BaseAlienFSM::OnAwaken();
    _zoomInState = &CreateState("ZoomIn");
    _approachTargetState = &CreateAndAddState("Approach Target");
    RunDuring(*_approachTargetState, *ApproachTargetActivity);
    RunDuring(*_approachTargetState, *AttackTargetActivity);
}

void AlienFSM::OnZoomInFinished()
{
    // A retreat may have begun during the zoom, and its end must not call the alien back.
    if (CurrentState() == _zoomInState)
        SetCurrentState(_approachTargetState);
}

} // namespace Ravelmor
