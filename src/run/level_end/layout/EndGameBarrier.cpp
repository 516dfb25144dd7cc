/*
 * Handles both ways a barrier can meet its end of the fight: bullets wear down its hit points
 * until it pays its reward and goes, or the gun runs into it and the run is over. Each outcome has
 * a flag of its own, so neither happens twice on one barrier.
 */
#include "run/level_end/layout/EndGameBarrier.h"

#include "core/flow/GameEvents.h"
#include "core/input/WorldInputHandler.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldText.h"
#include "run/level_end/gun/LevelEndMovement.h"

namespace bw {
namespace {

constexpr float HitPunch = 0.1F;
constexpr float HitPunchSeconds = 0.1F;

} // namespace

void EndGameBarrier::Init(int hitPoint, Color hexagonColor) {
    HitPoint = hitPoint;
    HexagonColor = hexagonColor;
    _countText->SetNumber(hitPoint);
    if (hexagon) {
        hexagon->color = hexagonColor;
    }
}

void EndGameBarrier::TakeDamage(int damage) {
    // More bullets may strike in the same frame as the fatal one; they must not pay the reward
    // again.
    if (_isDestroyed) {
        return;
    }
    HitPoint -= damage;
    _countText->SetNumber(HitPoint);
    // Returns the scale to normal before the next punch, so that rapid hits do not build on a
    // half-finished one.
    RewindTweens(transform);
    if (HitPoint > 0) {
        TweenPunchScale(transform, Vec3(HitPunch), HitPunchSeconds, 1);
    } else {
        DestroyPlatform();
    }
}

void EndGameBarrier::DestroyPlatform() {
    _isDestroyed = true;
    // Comes before the destroy, while the children to be rescued still exist.
    GiveReward();
    SoundManager::Instance()->PlayCrowdSound();
    Destroy(object);
}

void EndGameBarrier::OnTriggerEnter(Collider& other) {
    auto* gun = other.object.Get<LevelEndMovement>();
    if (!gun || std::exchange(_isTriggered, true)) {
        return;
    }
    WorldInputHandler::Instance()->TerminateInput();
    gun->TipOver();
    SoundManager::Instance()->PlayTankExplosionSound();
    HapticManager::Instance()->ShootVibrate();
    // Silences every listening shooter, the extra guns and the cannon included.
    GameEvents::OnEndGamePlatformDeath();
}

} // namespace bw
