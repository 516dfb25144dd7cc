/*
 * Lets money leave the barrier that held it, hop to the ground and wait for the gun. Contact with
 * the gun pays it out, plays the effects and removes it; other colliders are ignored.
 */
#include "run/level_end/layout/DropMoney.h"

#include "core/pools/ParticlePool.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "run/level_end/gun/LevelEndMovement.h"

namespace bw {
namespace {

constexpr float RestingHeight = 0.5F;
constexpr float HopHeight = 5;
constexpr float HopSeconds = 0.5F;

} // namespace

void DropMoney::Drop() {
    // Must come first: the barrier destroys its own object right after giving the reward, and
    // would take a child with it.
    transform.SetParent(nullptr);
    const Vec3 at = transform.Position();
    // Lands straight below, keeping x and z, whatever height it was held at.
    TweenJump(transform, {at.x, RestingHeight, at.z}, HopHeight, 1, HopSeconds);
    object.Require<Collider>().SetEnabled(true);
}

void DropMoney::OnTriggerEnter(Collider& other) {
    if (!other.object.Get<LevelEndMovement>()) {
        return;
    }
    ResourceManager::Instance()->CollectMoney(transform.Position());
    ParticlePool::Instance()->GetPooledObjectAtPosition(ParticlePool::MoneyPickup, transform.Position());
    SoundManager::Instance()->PlayDiamondSound();
    HapticManager::Instance()->FrequentVibrate();
    Destroy(object);
}

} // namespace bw
