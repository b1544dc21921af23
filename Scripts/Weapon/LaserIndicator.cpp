/*
 * Shows a line between points 0 and 1 of the renderer on its own object. `OnAwaken` must find that
 * renderer before positions or colours are set, and then hides the line.
 */
#include "Scripts/Weapon/LaserIndicator.h"

#include "platform/Graphics/LineRenderer.h"

namespace Ravelmor
{

void LaserIndicator::OnAwaken()
{
    BehaviourAware::OnAwaken();
    _lineRenderer = Owner().Get<LineRenderer>();
    TurnOff();
}

void LaserIndicator::Turn(bool on)
{
    _isTurnedOn = on;
    Owner().SetActive(on);
}

void LaserIndicator::SetStartPosition(Vector3 position)
{
    _lineRenderer->SetPoint(0, position);
}

void LaserIndicator::SetEndPosition(Vector3 position)
{
    _lineRenderer->SetPoint(1, position);
}

void LaserIndicator::SetColor(const Gradient& gradient)
{
    _lineRenderer->SetGradient(gradient);
}

} // namespace Ravelmor
