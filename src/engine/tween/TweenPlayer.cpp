/*
 * Adds tweens to the list and advances them during the `Tweens` phase of a frame. `Add` only
 * records target and duration; callers fill in the rest through the reference they get back.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace bw {

TweenState& TweenPlayer::Add(const Object& target, float seconds) {
    TweenState& tween = *_tweens.emplace_back(std::make_shared<TweenState>());
    tween.target = &target;
    tween.targetWatch = target.Watched();
    tween.seconds = seconds;
    return tween;
}

void TweenPlayer::Tick(Phase phase) {
    if (phase != Phase::Tweens) {
        return;
    }
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // A callback may add tweens during this loop. The count taken beforehand leaves them for the
    // next tick, and indexing still works when the list reallocates.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        const float deltaTime = tween.isUnscaled ? unscaled : scaled;
        if (deltaTime > 0 && tween.IsActive() && !tween.isPaused && !tween.isNested) {
            Guarded(tween.target, [&] { tween.Advance(deltaTime); });
        }
    }
    // Removal waits until the loop is done, so the indices stay valid. Nested tweens go too, as
    // their sequence advances them.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->isNested; });
}

} // namespace bw
