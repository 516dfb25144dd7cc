/*
 * Moves the gun by chasing a detached target: each physics step pushes the target forward and
 * sideways, and the body follows a share of the way. `SetMovementProperties` has to run before
 * `StartMovement`, because the lane's half width is 0 until then and would pin the target to the
 * middle. The jumps tween the transform directly, so they and the chase must not run together.
 */
#include "run/level_end/gun/LevelEndMovement.h"

#include "core/environment/CameraManager.h"
#include "core/input/WorldInputHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "run/level_end/gun/LevelEndShooter.h"

namespace bw {
namespace {

constexpr float SpeedUpSeconds = 1;
constexpr float CameraBlendSeconds = 1;
constexpr float JumpBackDistance = 16;
constexpr float JumpBackHeight = 1;
constexpr int JumpBackHops = 2;
constexpr float JumpBackSeconds = 0.8F;
constexpr float TipBackDistance = 5;
constexpr float TipBackHeight = 5;
constexpr float TipBackSeconds = 0.5F;
constexpr Vec3 OnItsSide{0, 0, -90};
constexpr float ToppleDelay = 0.4F;
constexpr float ToppleSeconds = 0.4F;

} // namespace

void LevelEndMovement::OnCreate() {
    // Under the gun, the target would be carried along by the very body that chases it.
    _forwardTransform->SetParent(nullptr);
    _startSize = object.Require<BoxCollider>().Size();
}

void LevelEndMovement::SetMovementProperties(int additionalWeaponCount) {
    const auto extras = static_cast<float>(additionalWeaponCount);
    // Half the length of the row. With guns 2 apart and two extras it is 2: a row at 0, -2 and -4
    // moves to 2, 0 and -2, and a lane clamp of 5 shrinks to 3. It must not exceed
    // `_baseClampValue`, or the clamp's bounds would cross.
    const float offset = std::abs(object.Require<LevelEndShooter>().OffsetBetweenWeapons) * extras / 2;
    _gunModelTransform->SetLocalPosition({offset, 0, 0});
    object.Require<BoxCollider>().SetSize(_startSize * Vec3(extras + 1, 1, 1));
    _movementClamp = _baseClampValue - offset;
}

void LevelEndMovement::StartMovement() {
    // The exchange hands the configured speed to the tween as its goal and leaves 0 to start from.
    // A second call during the ramp would take the speed reached so far as the goal.
    TweenValue(*this, _speed, std::exchange(_speed, 0), SpeedUpSeconds);
    ActivateCamera();
    WorldInputHandler::Instance()->ActivateInput();
    _isActive = true;
}

void LevelEndMovement::ActivateCamera() {
    CameraManager::Instance()->ChangeBlendingDuration(CameraBlendSeconds);
    _levelEndCam->transform.SetParent(nullptr);
    _levelEndCam->SetActive(true);
}

void LevelEndMovement::FixedUpdate() {
    if (!_isActive) {
        return;
    }
    Vec3 target = _forwardTransform->Position();
    target.x = std::clamp(target.x + WorldInputHandler::DeltaX(), -_movementClamp, _movementClamp);
    target.z += _speed * Time::FixedDelta();
    _forwardTransform->SetPosition(target);
    // At a share of 0.2 a fifth of the gap is closed per step, which smooths jerky drags and keeps
    // the gun a little behind its target.
    object.Require<Rigidbody>().MovePosition(Lerp(transform.Position(), target, _positionLerp));
}

void LevelEndMovement::DisableMovement() {
    SetMoving(false);
}

void LevelEndMovement::SetMoving(bool isMoving) {
    _isActive = isMoving;
    object.Require<BoxCollider>().SetEnabled(isMoving);
}

void LevelEndMovement::JumpBack(bool enableMovement) {
    const Vec3 landing = transform.Position() - JumpBackDistance * Axis::Forward;
    TweenJump(transform, landing, JumpBackHeight, JumpBackHops, JumpBackSeconds)
        .OnComplete(this, [this, enableMovement] {
            // The target stayed ahead during the jump; left there, it would pull the gun forward
            // again as soon as movement resumes.
            _forwardTransform->SetPosition(transform.Position());
            if (enableMovement) {
                SetMoving(true);
            }
        });
}

void LevelEndMovement::TipOver() {
    // Ends the chase before the tweens take over the transform, and switches the collider off so
    // that the falling gun touches nothing more.
    DisableMovement();
    // A row of guns ends up on its edge, and must land that much higher to stay above the ground.
    const float lift = _gunModelTransform->LocalPosition().x;
    TweenJump(transform, transform.Position() + Vec3(0, lift, -TipBackDistance), TipBackHeight, 1, TipBackSeconds);
    TweenRotate(transform, OnItsSide, ToppleSeconds).SetDelay(ToppleDelay);
}

} // namespace bw
