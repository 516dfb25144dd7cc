/*
 * Orders one timed volley when the formation enters the range, then lowers the tower a step for
 * each bullet that lands. The starting height and count are recorded at start, as every step is
 * worked out from them and not from the previous one. The last hit hides the tower and fades out
 * its range.
 */
#include "run/encounters/RunnerTower.h"

#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "run/encounters/TimedBulletShooter.h"

namespace bw {
namespace {

constexpr float VolleySeconds = 0.75F;
constexpr float SpeedResetDelay = 0.23F;
constexpr float FadedRangeScale = 1.2F;
constexpr float FadeSeconds = 0.53F;

} // namespace

void RunnerTower::OnStart() {
    requiredBulletLabel->SetNumber(requiredBullet);
    initialPosition = towerTransform->Position();
    initialRequiredBullet = requiredBullet;
}

void RunnerTower::OnTriggerEnter(Collider& other) {
    if (auto* shooter = other.object.Get<TimedBulletShooter>()) {
        object.Require<Collider>().SetEnabled(false);
        const auto hit = [self = Ref(this)] { self->ShortenTower(); };
        shooter->FireToTransform(requiredBullet, VolleySeconds, *shootingPoint, hit, SpeedResetDelay);
        dustParticle->SetActive(true);
    }
}

void RunnerTower::ShortenTower() {
    requiredBulletLabel->SetNumber(--requiredBullet);
    SoundManager::Instance()->PlayVoxelSound(false);
    if (requiredBullet > 0) {
        // The share of hits already taken: with 4 of 10 left, the tower is 0.6 of the way to its
        // end position.
        const float sunk =
            InverseLerp(static_cast<float>(initialRequiredBullet), 0, static_cast<float>(requiredBullet));
        towerTransform->SetPosition(Lerp(initialPosition, endPosition->Position(), sunk));
        return;
    }
    // The last hit hides the tower instead of moving it to the end position.
    towerTransform->object.SetActive(false);
    dustParticle->SetActive(false);
    TweenScale(range->transform, FadedRangeScale, FadeSeconds);
    TweenFade(*range, 0, FadeSeconds);
}

} // namespace bw
