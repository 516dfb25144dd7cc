/*
 * Limits how often hits count and turns the first fitting visitor into a single grant. On entry
 * the gate marks itself used, retires its sibling, calls the subclass's Grant and then switches
 * itself off.
 */
#include "run/level_end/layout/ShootableGate.h"

#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "run/level_end/gun/LevelEndShooter.h"

namespace bw {
namespace {

constexpr float ShrinkSeconds = 0.3F;
constexpr float HitPunch = 0.07F;
constexpr float HitPunchSeconds = 0.15F;

double PhysicsTime() {
    const World::Clock& clock = World::Current().GameClock();
    return clock.now - clock.fixedBacklog;
}

} // namespace

bool ShootableGate::TakeTick() {
    // Ten steps of 0.005 s fall a hair short of the limit.
    constexpr double Tolerance = 1e-5;
    if (PhysicsTime() - _lastFixedUpdateTick + Tolerance < AcceptedDeltaTick) {
        return false;
    }
    // Stored for accepted hits only, so rejected ones do not prolong the wait: after a hit at
    // 1.00, those at 1.02 and 1.04 fail and one at 1.05 counts.
    _lastFixedUpdateTick = PhysicsTime();
    return true;
}

void ShootableGate::Punch() {
    // Hits during a running tween start no second one, so punches do not pile up on the scale.
    if (!IsTweening(transform)) {
        TweenPunchScale(transform, Vec3(HitPunch), HitPunchSeconds, 0).SetEase(Ease::OutQuart);
    }
}

bool ShootableGate::IsOpenedBy(const SceneObject& visitor) const {
    return visitor.Get<LevelEndShooter>() != nullptr;
}

void ShootableGate::OnTriggerEnter(Collider& other) {
    if (_isTriggered || !IsOpenedBy(other.object)) {
        return;
    }
    // Set before the grant, so that a further collider entering cannot grant twice.
    _isTriggered = true;
    RemoveSibling();
    SoundManager::Instance()->PlayGateSound();
    HapticManager::Instance()->FrequentVibrate();
    Grant();
    object.SetActive(false);
}

void ShootableGate::RemoveSibling() {
    if (!_siblingCollider) {
        return;
    }
    SceneObject& sibling = _siblingCollider->object;
    // The collider goes first, so the sibling cannot be entered while it shrinks. Its running
    // tweens are killed to leave the scale to the shrinking alone.
    _siblingCollider->SetEnabled(false);
    KillTweens(sibling.transform);
    TweenScale(sibling.transform, 0.0F, ShrinkSeconds).SetEase(Ease::InBack).OnComplete(&sibling, [&sibling] {
        sibling.SetActive(false);
    });
}

} // namespace bw
