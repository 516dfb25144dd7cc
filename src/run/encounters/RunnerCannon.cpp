/*
 * Collects bullets from the formation and fires a ball once enough have landed. Entering the
 * trigger orders one volley, and each landing bullet calls back to lower the count. At zero the
 * cannon recoils and its ball is moved to the end point, hiding what it touches on the way.
 */
#include "run/encounters/RunnerCannon.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "run/encounters/MobShooter.h"

namespace bw {
namespace {

constexpr float SpeedResetDelay = 0.8F;
constexpr float Recoil = 4;
constexpr float RecoilSeconds = 0.53F;

} // namespace

void RunnerCannon::OnStart() {
    requiredBulletLabel->SetNumber(requiredBullet);
}

void RunnerCannon::OnTriggerEnter(Collider& other) {
    if (auto* shooter = other.object.Get<MobShooter>()) {
        // With the collider off, the cannon orders its volley just once.
        object.Require<Collider>().SetEnabled(false);
        const auto load = [self = Ref(this)] { self->GetBullet(); };
        shooter->FireToTransform(requiredBullet, transform, load, SpeedResetDelay);
    }
}

void RunnerCannon::GetBullet() {
    // This counts landings, not shots, so the cannon stays silent if the formation runs out of
    // bullets first.
    requiredBulletLabel->SetNumber(--requiredBullet);
    SoundManager::Instance()->PlayVoxelSound(false);
    if (requiredBullet == 0) {
        sign->SetActive(false);
        FireCannon();
    }
}

void RunnerCannon::FireCannon() {
    animation->Play();
    muzzleFlash->Play();
    SoundManager::Instance()->PlayTankFireSound();
    // From z 50 the cannon ends at 46, and OutBack carries it slightly past that before it
    // settles.
    TweenMoveZ(transform, transform.Position().z - Recoil, RecoilSeconds).SetEase(Ease::OutBack);
    bulletRb->object.SetActive(true);
    StartRoutine(MoveTowardsPosition());
}

Routine RunnerCannon::MoveTowardsPosition() {
    const Vec3 from = bulletRb->transform.Position();
    const Vec3 to = bulletEndPoint->Position();
    for (float elapsed = 0; elapsed < moveDuration; elapsed += Time::Delta()) {
        bulletRb->MovePosition(Lerp(from, to, elapsed / moveDuration));
        co_await NextFrame();
    }
    // The loop stops short of the full duration, so this puts the ball exactly on the end point.
    // It also covers a duration of zero, where the loop and its division are skipped.
    bulletRb->MovePosition(to);
    for (MeshRenderer* renderer : bulletRb->object.GetAllInChildren<MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
}

void RunnerCannonBullet::OnTriggerEnter(Collider& other) {
    Instantiate(destroyParticle, other.transform.Position());
    other.object.SetActive(false);
}

} // namespace bw
