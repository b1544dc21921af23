#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Gradient;
class LineRenderer;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// A laser's aiming line: the line renderer on its own object, which it activates and deactivates. That object must be
/// authored active; it turns itself off.
class LaserIndicator final : public BehaviourAware
{
public:
    bool IsTurnedOn() const { return _isTurnedOn; }
    void TurnOn() { Turn(true); }
    void TurnOff() { Turn(false); }

    void SetStartPosition(Vector3 position);
    void SetEndPosition(Vector3 position);
    void SetColor(const Gradient& gradient);

private:
    void OnAwaken() override;
    void Turn(bool on);

    bool _isTurnedOn = false;
    Ref<LineRenderer> _lineRenderer;
};

} // namespace Ravelmor
