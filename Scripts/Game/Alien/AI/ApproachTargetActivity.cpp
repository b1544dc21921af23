/*
 * Moves the alien one step per frame towards the target that it currently reports. ShouldExecute
 * refreshes Target and, for dodging, the countdown; Execute then measures the distance and takes
 * the step that fits the approach type. A dodge lasts over many frames, with its goal and flag
 * kept between them. Disabling the activity ends the dodge and restores the angle that OnRun has
 * changed.
 */
#include "Scripts/Game/Alien/AI/ApproachTargetActivity.h"

#include "Scripts/Game/Alien/Alien.h"
#include "Scripts/Utility/Helpers.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void ApproachTargetActivity::Serialize(Archive& archive)
{
    Activity::Serialize(archive);
    archive.Field("ProximityThreshold", _proximityThreshold);
    archive.Field("ApproachType", _approachType);
    archive.Field("RotationAngle", _rotationAngle);
    archive.Field("DodgeSpeedMultiplier", _dodgeSpeedMultiplier);
    archive.Field("MinTimeToDodge", _minTimeToDodge);
    archive.Field("MaxTimeToDodge", _maxTimeToDodge);
    archive.Field("MaxDodgeDistance", _maxDodgeDistance);
}

void ApproachTargetActivity::OnAwaken()
{
    Activity::OnAwaken();
    // OnRun overwrites the angle, so the authored one is kept for OnDisabled to restore.
    _initialRotationAngle = _rotationAngle;
}

void ApproachTargetActivity::OnDisabled()
{
    Activity::OnDisabled();
    _rotationAngle = _initialRotationAngle;

    // The next life would otherwise dash across the field to finish this one's sidestep.
    _isDodging = false;
}

void ApproachTargetActivity::OnRun()
{
    Activity::OnRun();
    const auto side = static_cast<float>(Helpers::RandomSign());
    // An angle of 60 becomes 30 to 60 degrees to either side. Another run in the same life starts
    // from the drawn angle, so 40 would then give 20 to 40.
    _rotationAngle = side * Random().Range(_rotationAngle / 2, _rotationAngle);
}

bool ApproachTargetActivity::ShouldExecute()
{
    if (!_alien->IsLiving())
        return false;
    SelectTarget();
    // Without a target there is no execution, which lets ApproachTarget use Target unchecked.
    return static_cast<bool>(Target);
}

void ApproachTargetActivity::SelectTarget()
{
    const BaseObject* target = _alien->Target();
    Target = target != nullptr ? &target->Owner() : nullptr;
    // A new countdown is drawn only when the last one is used up and no dodge is under way, so a
    // running countdown survives this call in each frame.
    if (_approachType == ApproachTypeEnum::Dodge && _timeToDodge <= 0 && !_isDodging)
        _timeToDodge = Random().Range(_minTimeToDodge, _maxTimeToDodge);
}

void ApproachTargetActivity::Execute()
{
    Activity::Execute();
    ApproachTarget();
}

void ApproachTargetActivity::ApproachTarget()
{
    SceneObject& body = _alien->Owner();
    const Vector3 position = body.Position();
    const Vector3 target = Target->Position();
    _targetDistance = PlanarDistance(position, target);
    // The distance is stored before this exit, so TargetDistance stays current while the alien
    // holds its place.
    if (_targetDistance < _proximityThreshold)
        return;

    const float step = _alien->Speed() * Time::FrameTime();
    switch (_approachType)
    {
    case ApproachTypeEnum::Direct:
        body.SetPosition(StepToward(position, target, step));
        break;
    case ApproachTypeEnum::Spiral:
        body.SetPosition(StepOnSpiral(position, target, step));
        break;
    case ApproachTypeEnum::Dodge:
        body.SetPosition(StepWithDodges(position, target, step));
        break;
    }
}

Vector3 ApproachTargetActivity::StepOnSpiral(Vector3 position, Vector3 target, float step) const
{
    const Vector3 way = target - Owner().Position();
    // Keeping a fixed angle to the target bends the path into a spiral. At 60 degrees in the
    // plane, a step of 1 closes in by only about 0.5.
    return position + NormalizedOrZero(Vector3(Rotated(way, _rotationAngle), way.z)) * step;
}

Vector3 ApproachTargetActivity::StepWithDodges(Vector3 position, Vector3 target, float step)
{
    // The countdown stands still off screen, so the wait for a dodge is spent in view.
    if (_alien->IsOnScreen())
        _timeToDodge -= Time::FrameTime();
    // A countdown that runs out within attack range starts no dodge, and SelectTarget draws a new
    // one on the next frame.
    if (_timeToDodge <= 0 && !_isDodging && !_alien->IsInAttackRange())
        StartDodge(position, target);
    if (!_isDodging)
        return StepToward(position, target, step);

    const Vector3 next = StepToward(position, _dodgeTarget, step * _dodgeSpeedMultiplier);
    // The dodge ends near its goal, not on it, and the next frame heads for the target again.
    if (PlanarDistance(next, _dodgeTarget) < _proximityThreshold)
        _isDodging = false;
    return next;
}

void ApproachTargetActivity::StartDodge(Vector3 position, Vector3 target)
{
    const Vector3 ahead = NormalizedOrZero(target - position);
    const auto side = static_cast<float>(Helpers::RandomSign());
    const float distance = Random().Range(0.0F, _maxDodgeDistance);
    // Swapping the coordinates and negating one gives the perpendicular. From (0, 0) heading along
    // (1, 0), side -1 and distance 3 put the goal at (0, -3).
    _dodgeTarget = position + Vector3(-ahead.y, ahead.x, 0) * (side * distance);
    _isDodging = true;
}

} // namespace Ravelmor
