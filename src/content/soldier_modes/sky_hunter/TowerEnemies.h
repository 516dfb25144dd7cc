#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace bw {

class SceneObject;

enum class TowerEnemyKind { MiniGiant, Boss, MilitaryBoss };

struct TowerEnemyPlan {
    TowerEnemyKind kind = TowerEnemyKind::MiniGiant;
    Vec3 at;
    /// Where a mini giant steps to when he first sees the helicopter.
    std::optional<Vec3> peek;
    /// Of a boss.
    float health = 0;
    float damage = 0;
    float hitChance = 0;
};

/// Adds the enemy and his initializer. A boss is built as large as the headroom allows.
void AddTowerEnemy(SceneObject& storey, const TowerEnemyPlan& plan, bool isOnRoof);
/// Adds an explosive barrel that watches for the helicopter.
void AddTowerBarrel(SceneObject& storey, Vec3 at);

} // namespace bw
