/*
 * Runs the banner as one routine that fades it in, holds it, fades it out and hides it. Play first
 * stops the old routine and its tweens, which could otherwise hide the banner in the middle of the
 * new showing.
 */
#include "meta/soldiers/LevelUpEffect.h"

#include "core/sound/SoundManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace bw {
namespace {

constexpr float FadeSeconds = 0.3F;
constexpr float HoldSeconds = 1;
constexpr float ShrinkSeconds = 0.1F;

} // namespace

void LevelUpEffect::Play() {
    levelUpEffectsCoroutine.Stop();
    KillTweens(*lvlUpPanel);
    KillTweens(*lvlUpLabel);
    levelUpEffectsCoroutine = StartRoutine(Show());
}

void LevelUpEffect::OnDisable() {
    if (lvlUpPanel) {
        lvlUpPanel->object.SetActive(false);
    }
}

Routine LevelUpEffect::Show() {
    lvlUpPanel->object.SetActive(true);
    TweenFade(*lvlUpPanel, 1, FadeSeconds);
    upgradeParticle->Play();
    SoundManager::Instance()->PlayStarSuccessSound();
    lvlUpLabel->transform.SetLocalScale({1, 0, 1});
    TweenScaleY(lvlUpLabel->transform, 1, FadeSeconds);
    // Counted from the start of the fade-in, which leaves about 0.7 of the 1 second at full
    // strength.
    co_await Seconds(HoldSeconds);
    TweenScaleY(lvlUpLabel->transform, 0, ShrinkSeconds);
    co_await Finished(TweenFade(*lvlUpPanel, 0, FadeSeconds));
    lvlUpPanel->object.SetActive(false);
}

} // namespace bw
