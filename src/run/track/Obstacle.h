#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Knocks out each of the formation's bullets that touches it. Those in flight or left behind pass unharmed.
class Obstacle final : public Component {
public:
    /// The last level on which a limit holds.
    static constexpr int LastForgivingLevel = 29;

    /// Wears out at the `maxBullet`th bullet, which it spares.
    bool limitObstacle = false;
    int maxBullet = 0;
    /// Carries the place of the bullet.
    Event<Vec3> OnBulletKnockedOut;

    void OnTriggerEnter(Collider& other) override;

private:
    int removedBulletCount = 0;
};

} // namespace bw
