/*
 * Flies the helicopter in three stages: a tweened approach, circling in Update, and the return.
 * The end of the approach raises OnHelicopterArriveFirstFloor, on which the map picks a floor and
 * answers through ChangeCurrentFloor; only then is there a centre to circle. Circling changes x
 * and z while a tween changes y, so both can run at once. Requests from the damage receiver set
 * the speed until DeactivateMode takes it over for the way back.
 */
#include "soldier_modes/sky_hunter/SkyHunterModeController.h"

#include "core/environment/LightningController.h"
#include "core/environment/WaterController.h"
#include "core/util/ExtensionMethods.h"
#include "engine/scene/Time.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"
#include "soldier_modes/sky_hunter/SkyHunterMap.h"

namespace bw {
namespace {

constexpr float FlyInSeconds = 3;
constexpr float ClimbSeconds = 2;
constexpr float ClimbOvershoot = 0.5F;
constexpr float SpeedChangeSeconds = 1;
constexpr float ReturnDelay = 0.3F;
constexpr float ReturnDistance = 2;
/// Over the soldier's shoulder; it turns with the helicopter, so the side he sees is always lit.
constexpr Vec3 FlightLight{50, -12, 0};
constexpr float LightSeconds = 0.5F;

} // namespace

void SkyHunterModeController::OnStart() {
    SoldierModeController::OnStart();
    OnBeforeModeStart.Subscribe(this, &SkyHunterModeController::RotatePropellers);
    OnModeStart.Subscribe(this, &SkyHunterModeController::ActivateMode);
    SubscribeToOutcome(this, &SkyHunterModeController::DeactivateMode);
}

void SkyHunterModeController::SetCharacterProperties(Transform& character) {
    character.SetParent(_characterHelicopterPosition);
    ExtensionMethods::ResetTransformAll(character);
}

void SkyHunterModeController::OnMapInstantiated() {
    _map = SpawnedModMap->object.Require<SkyHunterMap>();
    _map->OnFloorChanged.Subscribe(this, &SkyHunterModeController::ChangeCurrentFloor);
    _map->SetSkyHunterController(*this);
}

void SkyHunterModeController::RotatePropellers() {
    for (const Ref<PropellerRotate>& propeller : _propellers) {
        propeller->StartRotate();
    }
}

void SkyHunterModeController::ActivateMode() {
    if (!_map) {
        return;
    }
    _isModeActive = true;
    HelicopterGoToPath(_map->MapStartTarget());
    LightningController::Instance()->SetLightningParent(_helicopterRoot);
    // DeltaAngle makes the heading signed: 350 degrees becomes -10, so the light is sent to (50,
    // -22, 0) and not to a y of 338.
    const float heading = DeltaAngle(0, transform.EulerAngles().y);
    LightningController::Instance()->ChangeLightningSettings({FlightLight + Vec3(0, heading, 0)}, LightSeconds);
}

void SkyHunterModeController::HelicopterGoToPath(Vec3 targetPos) {
    // With the floor's point at z 100 and this object facing +z, the flight ends at z 60, already
    // on the circle of radius 40.
    TweenMove(*_helicopterRoot, targetPos - transform.Forward() * _farFromCenter, FlyInSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] { StartFollowingPath(); });
}

void SkyHunterModeController::StartFollowingPath() {
    _helicopterSpeed = _helicopterRotateSpeedMax;
    _beforeStartPosition = _helicopterRoot->Position();
    _isFollowingPath = true;
    OnHelicopterArriveFirstFloor();
}

void SkyHunterModeController::Update() {
    if (_isModeActive && _isFollowingPath && _currentFloor) {
        HelicopterRotate();
    }
}

void SkyHunterModeController::HelicopterRotate() {
    // Kept level with the helicopter so that the distance tested in ReturnToStart doesn't include
    // how far it has climbed.
    _beforeStartPosition.y = _helicopterRoot->Position().y;
    _helicopterRoot->RotateAround(_currentFloor->Position(), Axis::Up, _helicopterSpeed * Time::Delta());
}

void SkyHunterModeController::ChangeCurrentFloor(Transform& currentFloor) {
    _currentFloor = currentFloor;
    ChangeAltitude();
}

void SkyHunterModeController::ChangeAltitude() {
    TweenMoveY(*_helicopterRoot, _currentFloor->Position().y, ClimbSeconds).SetEase(Ease::InOutBack, ClimbOvershoot);
}

void SkyHunterModeController::ChangeSpeed(bool isSpeedy, Tween& tween) {
    // A request for the present state, as when the watchers go from 2 to 1, starts no new tween.
    // Once deactivation has begun, requests are ignored so that they can't override the return
    // speed.
    if (isSpeedy != _isHelicopterSpeedy && !_isModDeactivationStart) {
        _isHelicopterSpeedy = isSpeedy;
        const float speed = isSpeedy ? _helicopterRotateSpeedMax : _helicopterRotateSpeedMin;
        tween = TweenValue(*this, _helicopterSpeed, speed, SpeedChangeSeconds);
    }
}

void SkyHunterModeController::DeactivateMode() {
    _isModDeactivationStart = true;
    StartRoutine(ReturnToStart());
}

Routine SkyHunterModeController::ReturnToStart() {
    co_await Seconds(ReturnDelay);
    LightningController::Instance()->SetLightningParent(nullptr);
    WaterController::Instance()->OpenLeftWater();
    // A speed tween still running would overwrite the speed chosen below.
    _speedUpHelicopterTween.Kill();
    _speedDownHelicopterTween.Kill();
    _beforeStartPosition.y = _helicopterRoot->Position().y;
    // A positive speed first carries the helicopter towards smaller local x, so an x below the
    // start's means that it is still on the first half of the circle. A quarter of the way round,
    // it goes back 90 degrees at -30, in about 3 seconds, instead of on through 270 in 9.
    const bool isBackShorter = transform.InverseTransformPoint(_helicopterRoot->Position()).x <
                               transform.InverseTransformPoint(_beforeStartPosition).x;
    _helicopterSpeed = isBackShorter ? -_helicopterRotateSpeedMax : _helicopterRotateSpeedMax;
    co_await Until(
        [this] { return glm::distance(_helicopterRoot->Position(), _beforeStartPosition) <= ReturnDistance; });
    _isModeActive = false;
}

} // namespace bw
