#pragma once

#include "Scripts/Game/Alien/AI/Activity.h"

namespace Ravelmor
{

/// Flies the alien at its target: straight, on a spiral, or with sidesteps.
class ApproachTargetActivity : public Activity
{
public:
    enum class ApproachTypeEnum
    {
        Direct,
        Spiral,
        Dodge
    };

    /// What it is flying to at present.
    Ref<SceneObject> Target;

    void Serialize(Archive& archive) override;

    /// Closer than this, the alien holds its place.
    float ProximityThreshold() const { return _proximityThreshold; }
    void SetProximityThreshold(float distance) { _proximityThreshold = distance; }
    ApproachTypeEnum ApproachType() const { return _approachType; }
    void SetApproachType(ApproachTypeEnum type) { _approachType = type; }

    /// Degrees that a spiral heads off the straight line. Each run keeps from half to all of it, on a random side; the
    /// authored angle comes back with the next life.
    float RotationAngle() const { return _rotationAngle; }
    void SetRotationAngle(float degrees) { _rotationAngle = degrees; }

    float DodgeSpeedMultiplier() const { return _dodgeSpeedMultiplier; }
    void SetDodgeSpeedMultiplier(float multiplier) { _dodgeSpeedMultiplier = multiplier; }
    float MinTimeToDodge() const { return _minTimeToDodge; }
    void SetMinTimeToDodge(float seconds) { _minTimeToDodge = seconds; }
    float MaxTimeToDodge() const { return _maxTimeToDodge; }
    void SetMaxTimeToDodge(float seconds) { _maxTimeToDodge = seconds; }
    float MaxDodgeDistance() const { return _maxDodgeDistance; }
    void SetMaxDodgeDistance(float distance) { _maxDodgeDistance = distance; }

    /// As measured before the last step.
    float TargetDistance() const { return _targetDistance; }
    Vector3 DodgeTarget() const { return _dodgeTarget; }
    float TimeToDodge() const { return _timeToDodge; }
    bool IsDodging() const { return _isDodging; }

protected:
    void OnAwaken() override;
    void OnDisabled() override;
    void OnRun() override;
    std::string GetDefaultTitle() const override { return "Approach Target"; }
    bool ShouldExecute() override;
    void Execute() override;

    virtual void ApproachTarget();
    virtual void SelectTarget();

    float _targetDistance = 0;

private:
    Vector3 StepOnSpiral(Vector3 position, Vector3 target, float step) const;
    Vector3 StepWithDodges(Vector3 position, Vector3 target, float step);
    void StartDodge(Vector3 position, Vector3 target);

    float _proximityThreshold = 1;
    ApproachTypeEnum _approachType = ApproachTypeEnum::Direct;
    float _rotationAngle = 60;
    float _initialRotationAngle = 0;
    float _dodgeSpeedMultiplier = 2;
    float _minTimeToDodge = 0.5F;
    float _maxTimeToDodge = 2.5F;
    float _maxDodgeDistance = 5;
    Vector3 _dodgeTarget;
    float _timeToDodge = 0;
    bool _isDodging = false;
};

} // namespace Ravelmor
