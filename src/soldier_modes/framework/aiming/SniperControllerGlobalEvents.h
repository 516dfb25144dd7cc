#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace bw {

/// How the player's shots and the enemies' reach the other side in the aiming missions.
struct SniperControllerGlobalEvents {
    /// A shot of the player's has landed: the patrols wake.
    static inline Event<> OnBulletContact;
    /// Carries where the enemy is, and the damage.
    static inline Event<Vec3, float> OnPlayerTakeDamage;
};

} // namespace bw
