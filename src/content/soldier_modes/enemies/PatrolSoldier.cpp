/*
 * Builds patrol soldiers and supplies the gun and warning mark that other patrol enemies use as
 * well. Numbers from a map entry are laid over a default PatrolGun, and ArmPatrolEnemy then copies
 * them onto the enemy. A plan decides whether the soldier is an ordinary fighter, a driver or one
 * who kites between points.
 */
#include "content/soldier_modes/enemies/PatrolSoldier.h"

#include "content/art/figure/Figure.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/enemies/SniperEnemyBullet.h"
#include "soldier_modes/enemies/SniperEnemyController.h"
#include "soldier_modes/framework/hud/EnemyHealthBar.h"

namespace bw {
namespace {

constexpr float MissRadius = 8;
constexpr float SoldierMarkHeight = 6.6F;
constexpr float ShortestDelay = 0.05F;

} // namespace

// `usual` is a copy that serves as both fallback and result. With a usual delay of 0.7 and hit
// chance of 0.3, an entry giving just hit_chance = 0.5 yields 0.7 and 0.5; bullet speed and tracer
// radius pass through unchanged.
PatrolGun ReadPatrolGun(const DataNode& entry, PatrolGun usual) {
    usual.delay = entry.Float("delay", usual.delay, AtLeast(ShortestDelay));
    usual.hitChance = entry.Float("hit_chance", usual.hitChance, Between(0, 1));
    return usual;
}

void ArmPatrolEnemy(ArmedPatrolEnemy& enemy, Transform& muzzle, const PatrolGun& gun) {
    // Only the radius is captured, by value, so the bullet builder does not depend on `gun` living
    // on.
    enemy._bulletPrefab = [radius = gun.tracerRadius](SceneObject& root) -> SniperEnemyBullet& {
        root.name = "EnemyBullet";
        AddTracer(root, {.color = Palette::Red, .radius = radius});
        return root.Add<SniperEnemyBullet>();
    };
    enemy._bulletSpeed = gun.bulletSpeed;
    enemy._shootDelay = gun.delay;
    enemy._hitChance = gun.hitChance;
    enemy._missedBulletCircleRadius = MissRadius;
    enemy._shootPosition = muzzle;
}

void AddWarningMark(GroundPatrolEnemy& enemy, float height) {
    enemy._warningParticle = Effects::Add(enemy.object, Effect::Alert, {}, {0, height, 0});
}

SniperEnemyController& BuildPatrolSoldier(SceneObject& root, const PatrolSoldierPlan& plan) {
    const EnemyFigure figure = BuildEnemy(root, plan.figure);
    auto& soldier = root.Add<SniperEnemyController>();
    ArmPatrolEnemy(soldier, *figure.rig.muzzle, plan.gun);
    AddWarningMark(soldier, SoldierMarkHeight);
    soldier._muzzle = Effects::Add(figure.rig.muzzle->object, Effect::MuzzleFlash);
    soldier._moveSpeed = plan.moveSpeed;
    // One flag sets both the driver role and the hidden health bar; the next line also switches
    // off his right hand.
    soldier._isDriver = figure.healthBar._hideAlways = plan.isDriver;
    figure.rig.rightHand->object.SetActive(!plan.isDriver);
    if (!plan.kitePoints.empty()) {
        soldier._kiteAndShoot = true;
        soldier._burstShoot = plan.isBursting;
        // The markers go under the soldier's parent, so they stay put while he moves between them.
        // The root therefore needs a parent whenever there are kite points; without points,
        // isBursting has no effect.
        soldier._waypoints = AddMarkers(*root.Parent(), plan.kitePoints);
    }
    return soldier;
}

} // namespace bw
