/*
 * Sets the shooter on itself when the formation enters, then loses a point and some of its depth
 * with each landing bullet. At zero it restores the formation's speed and hides itself.
 */
#include "run/encounters/Wall.h"

#include "core/pools/ParticlePool.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "run/encounters/MobShooter.h"
#include "run/formation/SnakeController.h"

#include <fmt/format.h>

namespace bw {

void Wall::OnStart() {
    _defaultCount = _count;
    ShowCount();
}

void Wall::OnTriggerEnter(Collider& other) {
    if (auto* shooter = other.object.Get<MobShooter>()) {
        shooter->StartShooting(*this);
    }
}

void Wall::Decrease() {
    // Bullets that land after the last point is gone change nothing, so the speed is restored
    // once.
    if (_count <= 0) {
        return;
    }
    ParticlePool::Instance()->GetPooledObjectAtPosition(ParticlePool::WallHit, ShootTarget->Position());
    --_count;
    ShowCount();
    // With 5 of 20 points left, the z scale is 0.25.
    _pivotTransform->SetLocalScale(
        {1, 1, InverseLerp(0, static_cast<float>(_defaultCount), static_cast<float>(_count))});
    if (_count == 0) {
        SnakeController::Instance()->ResetSpeed(false);
        object.SetActive(false);
    }
}

void Wall::ShowCount() {
    _countLabel->SetText(fmt::format("-{}", _count));
}

} // namespace bw
