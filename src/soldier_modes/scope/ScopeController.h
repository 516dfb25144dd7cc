#pragma once

#include "soldier_modes/framework/aiming/AimingController.h"

namespace bw {

class CanvasGroup;

/// The player in the three scoped missions: holding the scope button zooms in, moving the finger aims, and lifting it
/// fires one shot, which a subclass supplies. A press or release that comes at the wrong time is ignored.
class ScopeController : public AimingController {
public:
    /// The view through the scope. Its object is off while the scope is closed, and has an InteractableButton.
    Ref<CanvasGroup> _scopeImage;
    /// Shown while the scope is closed.
    Ref<SceneObject> _crossHair;
    float _shootCooldown = 0;

    /// Opens the scope, or keeps open one that was about to close.
    void StartScoping();
    void Shoot();

protected:
    void OnCreate() override;
    void Update() override;

    /// Sends the shot on its way, with its sound.
    virtual void FireShot(const Ray& aim) = 0;
    virtual void PlayReloadAnimation();

private:
    void OnReloadBegins() override;
    void LateUpdate() override;
    void SpineLookAt();
    void ShowScope(bool isShown);
    void TweenFieldOfView(float degrees);
    void CameraRecoil();
    Routine DisableScoping();

    /// The earliest time of the next shot.
    float _lastShootTime = 0;
    Vec3 _vCamStartLocalPosition;
    RoutineHandle _disableScoping;
};

} // namespace bw
