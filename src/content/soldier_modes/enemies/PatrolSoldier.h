#pragma once

#include "content/art/figure/EnemyStyles.h"
#include "content/soldier_modes/framework/Combatants.h"

#include <vector>

namespace bw {

class ArmedPatrolEnemy;
class DataNode;
class GroundPatrolEnemy;
class SniperEnemyController;
class Transform;

/// How dangerous a patrol enemy's gun is, apart from its damage, which its initializer gives it.
struct PatrolGun {
    /// Seconds between shots.
    float delay = 1.6F;
    float hitChance = 0.35F;
    float bulletSpeed = 70;
    float tracerRadius = 0.25F;
};

struct PatrolSoldierPlan {
    EnemyOptions figure;
    PatrolGun gun;
    float moveSpeed = 4;
    bool isDriver = false;
    /// In the space of the soldier's parent. With any, the soldier kites.
    std::vector<Vec3> kitePoints;
    bool isBursting = false;
};

/// Reads an entry's "delay" and "hit_chance" over `usual`.
PatrolGun ReadPatrolGun(const DataNode& entry, PatrolGun usual = {});
void ArmPatrolEnemy(ArmedPatrolEnemy& enemy, Transform& muzzle, const PatrolGun& gun);
/// The mark that pops up at the alert, at a local height.
void AddWarningMark(GroundPatrolEnemy& enemy, float height);

/// Makes `root` a patrol soldier. It fights only once it has been given its target, as `AddPatrolOrders` sees to.
SniperEnemyController& BuildPatrolSoldier(SceneObject& root, const PatrolSoldierPlan& plan = {});

} // namespace bw
