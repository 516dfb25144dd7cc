/*
 * Turns the reports of many watchers into one helicopter speed: each change of the count asks for
 * slow flight, or for fast flight at zero.
 */
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "soldier_modes/sky_hunter/SkyHunterController.h"
#include "soldier_modes/sky_hunter/SkyHunterModeController.h"

namespace bw {

void SkyHunterDamageReceiver::SetTotalEnemyInsightCount(int count) {
    _totalEnemyInsightCount = count;
    if (count != 0) {
        _skyHunterModeController->SlowDownHelicopter();
    } else {
        _skyHunterModeController->SpeedUpHelicopter();
    }
}

// The exchange stores the new state and yields the old one, so a watcher that reports the same
// thing every frame moves the count once.
void SkyHunterDamageReceiver::ReportSight(bool& isCounted, bool isSeeing) {
    if (isSeeing != std::exchange(isCounted, isSeeing)) {
        isSeeing ? EnemyInsight() : EnemyOutsight();
    }
}

bool SkyHunterDamageReceiver::IsSeenFrom(Vec3 eye, LayerMask layers) const {
    // The first collider hit must carry a receiver on its own object; a ray that hits nothing
    // counts as not seen.
    const auto hit = Physics::Raycast({eye, Normalized(PlayerShootPoint->Position() - eye)}, {layers});
    return hit && hit->collider->object.Get<SkyHunterDamageReceiver>();
}

void SkyHunterDamageReceiver::TakeDamage(float damage) {
    _skyHunterController->TakeDamage(damage);
}

} // namespace bw
