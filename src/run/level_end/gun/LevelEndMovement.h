#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Drives the level-end gun forward and lets the drag steer it. Its object also carries the main shooter, a box
/// collider and a kinematic body; the layout knows the gun by these.
class LevelEndMovement final : public Component {
public:
    float _speed = 0;
    /// Half the lane's width for a single gun.
    float _baseClampValue = 0;
    /// The share of the way to `_forwardTransform` that the gun covers in each physics step.
    float _positionLerp = 0.2F;
    /// The steering target.
    Ref<Transform> _forwardTransform;
    Ref<Transform> _gunModelTransform;
    Ref<SceneObject> _levelEndCam;

    /// Centres the row of guns, widens the collider and narrows the lane to suit.
    void SetMovementProperties(int additionalWeaponCount);
    void StartMovement();
    void DisableMovement();
    void JumpBack(bool enableMovement);
    /// Stops for good: the gun bounces off what it hit and falls on its side.
    void TipOver();
    void ActivateCamera();
    bool IsMoving() const { return _isActive; }

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void SetMoving(bool isMoving);

    bool _isActive = false;
    float _movementClamp = 0;
    Vec3 _startSize;
};

} // namespace bw
