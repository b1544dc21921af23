#pragma once

#include "Scripts/Game/Alien/AI/BaseAlienFSM.h"

namespace Ravelmor
{

class ApproachTargetActivity;
class AttackTargetActivity;

/// An ordinary alien: it zooms in, flies at the planet and attacks it.
class AlienFSM final : public BaseAlienFSM
{
public:
    Ref<Ravelmor::ApproachTargetActivity> ApproachTargetActivity;
    Ref<Ravelmor::AttackTargetActivity> AttackTargetActivity;

    void OnZoomInFinished() override;

private:
    void OnAwaken() override;
    AlienState* FirstState() const override { return _zoomInState; }

    AlienState* _zoomInState = nullptr;
    AlienState* _approachTargetState = nullptr;
};

} // namespace Ravelmor
