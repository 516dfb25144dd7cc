#pragma once

#include "engine/scene/Singleton.h"
#include "engine/tween/Tween.h"

namespace bw {

class VirtualCamera;

/// Drives the run's camera: it keeps up with the formation, lags a little sideways, and widens its view for a moment
/// whenever the formation grows.
class CameraFollow_Trevane final : public Singleton<CameraFollow_Trevane> {
public:
    Ref<VirtualCamera> _runnerVCam;
    /// The rate, per second, of the sideways follow.
    float _lerpAmount = 5;
    /// The widest view is 7 degrees more than this.
    float _verticalFovMax = 70;
    float _verticalFovTime = 0.5F;

    /// The longer the columns, the wider the view.
    void IncreaseVerticalFOV();
    void SetToDefaultVerticalFov();
    /// Lifts the camera and raises its gaze.
    void BlendToLevelEndProperties();

private:
    void OnCreate() override;
    void LateUpdate() override;

    Tween TweenFov(float to, float seconds);

    Ref<Transform> _target;
    Vec3 offset;
    float _defaultFOV = 0;
    Tween _fovTween;
};

} // namespace bw
