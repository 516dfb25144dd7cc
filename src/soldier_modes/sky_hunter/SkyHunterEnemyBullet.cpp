/*
 * Moves a shot by timer instead of by physics: Fly follows the helicopter for a flight time fixed
 * at launch, then applies the outcome that the caller chose.
 */
#include "soldier_modes/sky_hunter/SkyHunterEnemyBullet.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"

namespace bw {
namespace {

constexpr float MissAside = -3;
constexpr int LowestMiss = -3;
constexpr int HighestMiss = 4;

} // namespace

void SkyHunterEnemyBullet::FireBullet(Transform& playerTransform, float bulletSpeed, bool isHit, float damage,
                                      SkyHunterDamageReceiver& damageReceiver) {
    StartRoutine(Fly(playerTransform, bulletSpeed, isHit, damage, damageReceiver));
}

Routine SkyHunterEnemyBullet::Fly(Ref<Transform> player, float speed, bool isHit, float damage,
                                  Ref<SkyHunterDamageReceiver> receiver) {
    const Vec3 start = transform.Position();
    // 100 units at speed 50 take 2 seconds, even if the helicopter moves meanwhile; the bullet's
    // real speed then varies.
    const float flightSeconds = glm::distance(start, player->Position()) / speed;
    // A miss is 3 units off along world x, so a vertical draw of 0 still passes beside the aim
    // point.
    const Vec3 offset = isHit ? Vec3() : Vec3(MissAside, Random::Range(LowestMiss, HighestMiss + 1), 0);
    for (float elapsed = 0; elapsed <= flightSeconds; elapsed += Time::Delta()) {
        const Vec3 aimPoint = player->Position() + offset;
        transform.SetPosition(Lerp(start, aimPoint, InverseLerp(0, flightSeconds, elapsed)));
        transform.LookAt(aimPoint);
        co_await NextFrame();
    }
    if (isHit) {
        receiver->TakeDamage(damage);
    }
    Destroy(object);
}

} // namespace bw
