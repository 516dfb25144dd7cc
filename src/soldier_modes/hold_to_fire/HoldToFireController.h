#pragma once

#include "soldier_modes/framework/aiming/AimingController.h"
#include "soldier_modes/framework/damage/Damageable.h"

namespace bw {

class ClipPlayer;
class ParticleSystem;
class SoldierInventory;

/// The player's side of the missions whose gun fires for as long as the aim button is held. By default the soldier
/// stands still and is seen in first person; a subclass says what a shot does.
class HoldToFireController : public AimingController {
public:
    /// The seconds between two shots.
    float _attackDelay = 1;
    /// Shots leave one unit ahead of this, along the line of sight.
    Ref<Transform> _bulletSpawnPoint;
    /// Hidden until it slides in at the start, and turned along the line of sight from then on.
    Ref<Transform> _weaponRoot;
    Ref<ParticleSystem> _muzzle;
    /// Optional.
    Ref<ClipPlayer> _gunShootAnimation;
    /// Holds the soldier's figure, which makes way for the first-person weapon.
    Ref<SceneObject> _characterParent;
    LayerMask _damageableLayer = MissionMasks::Bodies;

    void ActivateMode() override;
    void DeactivateMode() override;
    void SetCharacterProperties(Transform& characterTransform, Animator& animator) override;

    /// Aiming begins once the button has faded, so a short tap fires nothing.
    virtual void StartAiming();
    virtual void StopAiming();

protected:
    void OnCreate() override;
    void Update() override;

    virtual void FireAlong(const Ray& line) = 0;
    /// The equipped weapon's model has been put under `_weaponRoot`.
    virtual void OnWeaponMounted(SceneObject& weapon) { weapon.SetActive(false); }
    /// Runs last in each frame of play.
    virtual void FollowAim();

    /// Shows the weapon shortly, sliding into place over that many seconds.
    void SlideWeaponIn(float seconds);
    /// Ends play, and leaves the camera where it is.
    void ReleaseView();

    /// Counts only while aiming, and is kept over a release. It starts full, so that the first shot comes at once.
    float _shootElapsedTime = 99;

private:
    SoldierInventory& Inventory() const;
    void UpdateSoldierWeapon();
    void Shoot();
    void CameraRecoil();
};

} // namespace bw
