#pragma once

#include "soldier_modes/framework/aiming/ZoomSettings.h"
#include "soldier_modes/framework/mission/ShooterController.h"

namespace bw {

class Animator;
class Camera;
class InteractableButton;
class RotationAssistImage;
class UiImage;
class VirtualCamera;

/// What the scoped and the hold-to-fire player controllers share: turning the view by dragging, the edge strips, and
/// taking damage with its indicator. A subclass binds `_startScopeButton` in its `OnCreate`, and calls `DragView` and
/// `RotateVCamSmooth` from its `Update`.
class AimingController : public ShooterController {
public:
    Ref<InteractableButton> _startScopeButton;
    /// The aim button's picture.
    Ref<UiImage> StartScopeImage;
    Ref<UiImage> _damageTakeIndicator;
    Ref<RotationAssistImage> _rotationAssistImageRight;
    Ref<RotationAssistImage> _rotationAssistImageLeft;
    /// The crosshair, whose position is the pixel that the aim goes through.
    Ref<Transform> _aimTarget;
    Ref<VirtualCamera> VCam;
    /// Carries the camera, and eases after `_camRotation`.
    Ref<Transform> _vCamParent;
    /// What the drag turns. Its limits count from its parent's forward.
    Ref<Transform> _camRotation;
    ZoomSettings _zoomSettings;
    /// Degrees a frame while the finger is on an edge strip.
    float _rotationAssist = 0.35F;

    Ref<Transform> SpineBone;
    /// For the subclass to raise as aiming begins and ends; the tutorial listens.
    Event<> OnStartScoping;
    Event<> OnStopScoping;

    Ray AimingRay() const;
    /// Where the picture is seen from. On a screen narrower than 9:16 that stands ahead of `VCam`, which comes nearer.
    Vec3 EyePosition() const;
    bool IsAiming() const { return _isAiming; }

    virtual void SetCharacterProperties(Transform& characterTransform, Animator& animator);
    void AdjustZoomSettings(const ZoomSettings& zoomSettings) { _zoomSettings = zoomSettings; }
    /// Ignored before the start, after the outcome and after death.
    void TakeDamage(Vec3 enemyPosition, float damageTaken);

    void AssistToLeft() { _activeRotationAssist = -_rotationAssist; }
    void AssistToRight() { _activeRotationAssist = _rotationAssist; }
    void StopAssisting() { _activeRotationAssist = 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// Notes a new press, and turns the view by `RotationSensitivity` in the later frames of that touch.
    void DragView();
    void RotateCamera(float sensitivity);
    void RotateVCamSmooth();

    Ref<Animator> _sniperAnimator;
    Vec2 _lastInputPos;
    bool _isAiming = false;

private:
    void OnMagazineEmpty() override { _isAiming = false; }
    void ShowDamageFrom(Vec3 enemyPosition);

    Ref<Camera> _mainCam;
    float _activeRotationAssist = 0;
};

} // namespace bw
