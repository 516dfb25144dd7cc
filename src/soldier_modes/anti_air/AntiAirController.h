#pragma once

#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {

class Aircraft;
class ModObjectPool;
class ParticleSystem;
class UiImage;

/// The anti-air mission and its player in one. A drag turns the gun; while the finger is down
/// and the sight is on an enemy, it fires volleys of two. It keeps its own magazine and drives the HUD itself.
class AntiAirController final : public SoldierModeController {
public:
    /// The entries of `objectPool`.
    enum Pool { EnemyBulletPool, PlayerBulletPool, ExplosionPool };

    /// A volley uses the same index on both sides, so there must be as many on the right as on the left.
    std::vector<Ref<Transform>> leftShootSlots;
    std::vector<Ref<Transform>> rightShootSlots;
    float bulletReachTime = 0.5F;
    /// The time between volleys.
    float fireRateInSeconds = 0.15F;
    Ref<ParticleSystem> _shootParticle;
    /// What turns.
    Ref<Transform> root;
    /// The sight looks from the camera through this point.
    Ref<Transform> sightTransform;
    /// Degrees per pixel of drag.
    float rotationSpeed = 0.1F;
    /// The aimed enemy's health bar, and its fill.
    Ref<SceneObject> enemyHealthBar;
    Ref<UiImage> enemyHealth;
    Ref<SceneObject> _canvasRoot;
    /// Of each bullet.
    float damage = 5;
    Ref<ModObjectPool> objectPool;

    /// One volley, if the gun is ready; with an empty magazine it starts the reload instead.
    void Fire(Transform& target, Aircraft& aircraft);
    void Damage(float hitDamage);

private:
    /// Throws `GameError` for a gun with too few barrels.
    void OnCreate() override;
    void Update() override;
    void ApplyModeSoldierStats() override;
    void OnMapInstantiated() override;
    void SetCharacterProperties(Transform& /*characterTransform*/) override {}

    void StartMode();
    void DisableMode();
    void Turn(Vec2 drag);
    void UpdateSight(bool isFiring);
    void Launch(const Transform& slot, float side, Transform& target, Aircraft& aircraft);
    Routine Reload();
    void SetBulletCount(int count);

    std::size_t slotIndex = 0;
    float nextAttackTime = 0;
    int maxBullet = 0;
    int currentBullet = 0;
    bool isReloading = false;
    bool _isModeActive = false;
};

} // namespace bw
