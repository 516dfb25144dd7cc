#pragma once

#include "engine/scene/Component.h"
#include "soldier_modes/framework/aiming/ZoomSettings.h"

namespace bw {

class Animator;
class Camera;
class InteractableButton;
class RotationAssistImage;
class SniperModData;
class UiImage;
class VirtualCamera;

/// What the scoped and the hold-to-fire player controllers share: turning the view by dragging, the edge strips,
/// taking damage with its indicator, and the magazine with its reload. It sits on the mission's root. A subclass binds
/// `_startScopeButton` in its `OnCreate`, and calls `DragView` and `RotateVCamSmooth` from its `Update`.
class AimingController : public Component {
public:
    /// The pause between the last shot and the reload proper.
    static constexpr float ReloadLeadIn = 0.7F;

    Ref<SniperModData> _sniperModData;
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
    bool IsAiming() const { return _isAiming; }
    bool IsReloading() const { return _isReloading; }
    bool IsModeActive() const { return _isModeActive; }

    /// Bound to the mission's start, and to both its outcomes.
    virtual void ActivateMode() { _isModeActive = true; }
    virtual void DeactivateMode() { _isModeActive = false; }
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
    /// Takes one bullet, and reloads after the last.
    void ReduceMagazine();
    /// The lead-in is over, and the HUD is about to show the reload.
    virtual void OnReloadBegins() {}

    Ref<Animator> _sniperAnimator;
    Vec2 _lastInputPos;
    bool _isAiming = false;
    bool _isReloading = false;
    bool _isModeActive = false;

private:
    Routine Reload();
    void ShowDamageFrom(Vec3 enemyPosition);

    Ref<Camera> _mainCam;
    float _activeRotationAssist = 0;
    bool _isDead = false;
};

} // namespace bw
