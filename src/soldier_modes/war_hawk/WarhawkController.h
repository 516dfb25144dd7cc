#pragma once

#include "soldier_modes/framework/damage/ExplosiveShell.h"
#include "soldier_modes/hold_to_fire/HoldToFireController.h"

namespace bw {

class PathComponent;
class PropellerRotate;

/// The gunship's shell, which bursts on the first thing along its line.
class WarhawkBullet final : public ExplosiveShell {
public:
    LayerMask _damageableLayer = MissionMasks::Bodies;

private:
    std::optional<RaycastHit> FindTarget(const Ray& line) const override {
        return Physics::Raycast(line, {_damageableLayer});
    }
};

/// The gunner of a helicopter that flies to the map's path and then circles along it, facing its middle. The equipped
/// weapon stays in view; its second child is the head that spins, and its bullet must be a `WarhawkBullet`.
class WarhawkController final : public HoldToFireController {
public:
    std::vector<Ref<PropellerRotate>> _propellers;
    float _bulletSpeed = 1;
    float _explosionRadius = 0;
    float _explosionForce = 0;
    Ref<Transform> _helicopterRoot;
    float _helicopterFollowSpeed = 0;
    /// Added to the angles at which the helicopter would look straight at the middle of its path.
    Vec3 _helicopterRotationAngle;
    /// Shown only while it circles.
    std::vector<Ref<SceneObject>> _farSprites;

    /// The first shell takes a whole `_attackDelay` to come.
    WarhawkController() { _shootElapsedTime = 0; }

    void SetHelicopterPath(PathComponent& path);

    void ActivateMode() override;
    void DeactivateMode() override;
    void SetCharacterProperties(Transform& characterTransform, Animator& animator) override;
    void StartAiming() override;
    void StopAiming() override;

private:
    void OnCreate() override;
    void FireAlong(const Ray& line) override;
    void OnWeaponMounted(SceneObject& weapon) override;
    void FollowAim() override;

    void RotatePropellers();
    void StartStopGunAnimation(bool start);
    void FlyIn();
    void CalculateFocusPoint();
    Quat RotationAt(Vec3 position) const;
    void FollowPath();
    void LookatHelicopterFocusTarget();
    void OpenCloseFarSprites(bool isActive);

    Ref<Transform> _gunHead;
    Ref<PathComponent> _path;
    bool _isFollowingPath = false;
    float _distanceTravelled = 0;
    Vec3 _helicopterFocusPoint;
};

} // namespace bw
