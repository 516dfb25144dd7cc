#pragma once

#include "engine/tween/Tween.h"
#include "soldier_modes/framework/mission/ShooterModeController.h"

namespace bw {

class PropellerRotate;
class SkyHunterMap;

/// Flies the sky hunter's helicopter: to the tower, round and round its current floor, and back to the side it came
/// from when the mission is over. The `SkyHunterController` is on the same object.
class SkyHunterModeController final : public ShooterModeController {
public:
    /// Carries the `SkyHunterDamageReceiver`.
    Ref<Transform> _helicopterRoot;
    /// Degrees per second round the tower, unseen and seen.
    float _helicopterRotateSpeedMax = 30;
    float _helicopterRotateSpeedMin = 10;
    std::vector<Ref<PropellerRotate>> _propellers;
    Ref<Transform> _characterHelicopterPosition;
    /// The radius of the circle, which begins on the side of the tower that faces the mission's root.
    float _farFromCenter = 40;
    Event<> OnHelicopterArriveFirstFloor;

    void SpeedUpHelicopter() { ChangeSpeed(true, _speedUpHelicopterTween); }
    void SlowDownHelicopter() { ChangeSpeed(false, _speedDownHelicopterTween); }
    float HelicopterSpeed() const { return _helicopterSpeed; }

private:
    void OnStart() override;
    void Update() override;
    void OnMapInstantiated() override;
    void SetCharacterProperties(Transform& character) override;

    void RotatePropellers();
    void ActivateMode();
    void HelicopterGoToPath(Vec3 targetPos);
    void StartFollowingPath();
    void HelicopterRotate();
    void ChangeCurrentFloor(Transform& currentFloor);
    void ChangeAltitude();
    void ChangeSpeed(bool isSpeedy, Tween& tween);
    void DeactivateMode();
    Routine ReturnToStart();

    Ref<SkyHunterMap> _map;
    Ref<Transform> _currentFloor;
    float _helicopterSpeed = 0;
    /// Where the circling began, at the helicopter's present height.
    Vec3 _beforeStartPosition;
    Tween _speedUpHelicopterTween;
    Tween _speedDownHelicopterTween;
    bool _isFollowingPath = false;
    bool _isModeActive = false;
    bool _isModDeactivationStart = false;
    bool _isHelicopterSpeedy = true;
};

} // namespace bw
