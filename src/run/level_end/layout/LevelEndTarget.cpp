/*
 * Takes damage off a count until the target tips over, and punishes a gun that runs into it before
 * then, through the LevelEndController.
 */
#include "run/level_end/layout/LevelEndTarget.h"

#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldText.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/gun/LevelEndMovement.h"

namespace bw {
namespace {

constexpr Vec3 Fallen{-90, -180, 0};
constexpr float FallSeconds = 0.7F;

} // namespace

void LevelEndTarget::OnStart() {
    countLabel->SetNumber(count);
}

void LevelEndTarget::TakeDamage(int damage) {
    // Excess damage is dropped: 3 left and 5 dealt give 0.
    count = std::max(count - damage, 0);
    countLabel->SetNumber(count);
    if (count == 0) {
        TweenLocalRotate(transform, Fallen, FallSeconds).SetEase(Ease::OutBounce);
        // Switched off as the fall begins, so the gun can pass while the target is still tipping
        // over.
        object.Require<Collider>().SetEnabled(false);
        SoundManager::Instance()->PlayEnemyHitSound();
    }
}

void LevelEndTarget::OnTriggerEnter(Collider& other) {
    auto* gun = other.object.Get<LevelEndMovement>();
    // The gun is checked first, so that another collider does not use up the single trigger.
    if (!gun || std::exchange(isTriggered, true)) {
        return;
    }
    gun->DisableMovement();
    gun->JumpBack(true);
    SoundManager::Instance()->PlayCrowdSound();
    LevelEndController::Instance()->HandleGateTrigger(LevelEndGateType::Year, _decreaseAmount, true);
}

} // namespace bw
