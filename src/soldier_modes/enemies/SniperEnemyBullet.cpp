/*
 * Moves the bullet along a fixed velocity and destroys it when its time is up. A hit then raises
 * the damage event, by the clock and not by a collision.
 */
#include "soldier_modes/enemies/SniperEnemyBullet.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "soldier_modes/framework/aiming/SniperControllerGlobalEvents.h"

namespace bw {
namespace {

constexpr float MissLifetime = 3;

} // namespace

void SniperEnemyBullet::FireBullet(Vec3 dirToPlayer, const Transform& playerTransform, Vec3 enemyPosition, bool isHit,
                                   float damage) {
    // Distance over speed gives seconds: 60 units at a velocity of length 30 take 2. The velocity
    // must therefore not be zero.
    const float arrival = glm::distance(transform.Position(), playerTransform.Position()) / glm::length(dirToPlayer);
    StartRoutine(isHit ? Hit(dirToPlayer, arrival, enemyPosition, damage) : Fly(dirToPlayer, MissLifetime));
}

Routine SniperEnemyBullet::Fly(Vec3 velocity, float seconds) {
    for (float elapsed = 0; elapsed <= seconds;) {
        transform.Translate(velocity * Time::Delta());
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    Destroy(object);
}

Routine SniperEnemyBullet::Hit(Vec3 velocity, float seconds, Vec3 enemyPosition, float damage) {
    co_await Fly(velocity, seconds);
    SniperControllerGlobalEvents::OnPlayerTakeDamage(enemyPosition, damage);
}

} // namespace bw
