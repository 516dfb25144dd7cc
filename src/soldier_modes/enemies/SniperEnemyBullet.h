#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// A patrol enemy's shot. Whether it hits is settled before it leaves; it flies straight and destroys itself.
class SniperEnemyBullet final : public Component {
public:
    /// `dirToPlayer` is the velocity. A hit hurts once the bullet has had time to arrive, wherever it is by then.
    void FireBullet(Vec3 dirToPlayer, const Transform& playerTransform, Vec3 enemyPosition, bool isHit, float damage);

private:
    Routine Fly(Vec3 velocity, float seconds);
    Routine Hit(Vec3 velocity, float seconds, Vec3 enemyPosition, float damage);
};

} // namespace bw
