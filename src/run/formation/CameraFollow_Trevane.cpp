/*
 * Keeps the camera at the offset from the formation that it had on creation, and animates its
 * field of view and its move at the level's end. Widening and return share one tween handle, so a
 * new change replaces the one under way.
 */
#include "run/formation/CameraFollow_Trevane.h"

#include "engine/render/VirtualCamera.h"
#include "run/formation/SnakeController.h"

namespace bw {
namespace {

constexpr float ShortColumn = 25;
constexpr float LongColumn = 40;
constexpr float ShortColumnFov = 65;
constexpr float LongColumnExtraFov = 7;
constexpr float ReturnDelay = 1;
constexpr float ReturnSlowness = 3;

constexpr float LevelEndHeight = 36.4F;
constexpr float LevelEndPitch = 11.3F;
constexpr float LevelEndSeconds = 1.75F;

} // namespace

void CameraFollow_Trevane::OnCreate() {
    _target = SnakeController::Instance()->transform;
    offset = _runnerVCam->transform.Position() - _target->Position();
    _defaultFOV = _runnerVCam->lens.fieldOfView;
}

void CameraFollow_Trevane::LateUpdate() {
    if (!_target) {
        return;
    }
    const Vec3 goal = _target->Position() + offset;
    const Vec3 now = _runnerVCam->transform.Position();
    // In a frame of 0.02 seconds at the default rate, x closes a tenth of the gap, while z follows
    // exactly. Height is left as it is, so the tween at the level's end can move it.
    _runnerVCam->transform.SetPosition({Lerp(now.x, goal.x, Time::Delta() * _lerpAmount), now.y, goal.z});
}

void CameraFollow_Trevane::IncreaseVerticalFOV() {
    const auto longest = static_cast<float>(SnakeController::Instance()->GetCurrentMaxLength());
    // With the default maximum, a longest column of 25 gives 65 degrees and one of 40 gives 77; 31
    // lies 0.4 of the way, at 69.8.
    const float fov =
        Lerp(ShortColumnFov, _verticalFovMax + LongColumnExtraFov, InverseLerp(ShortColumn, LongColumn, longest));
    TweenFov(fov, _verticalFovTime).OnComplete(this, [this] { SetToDefaultVerticalFov(); });
}

void CameraFollow_Trevane::SetToDefaultVerticalFov() {
    TweenFov(_defaultFOV, ReturnSlowness * _verticalFovTime).SetDelay(ReturnDelay);
}

Tween CameraFollow_Trevane::TweenFov(float to, float seconds) {
    _fovTween.Kill();
    // Starting from the current view avoids a jump when a running change is cut short.
    _fovTween = TweenValue(*_runnerVCam, _runnerVCam->lens.fieldOfView, to, seconds);
    return _fovTween;
}

void CameraFollow_Trevane::BlendToLevelEndProperties() {
    Transform& camera = _runnerVCam->transform;
    const Vec3 angles = camera.EulerAngles();
    TweenMoveY(camera, LevelEndHeight, LevelEndSeconds);
    TweenRotate(camera, {LevelEndPitch, angles.y, angles.z}, LevelEndSeconds);
}

} // namespace bw
