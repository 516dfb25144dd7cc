/*
 * Shows a floating "+N" by restarting two tweens on every use: a rise on the transform and a fade
 * on the component. Since handlers are reused, StartFloatingText first clears whatever the last
 * use left running.
 */
#include "merge/conveyor/PlusTextHandler.h"

#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldText.h"

namespace bw {
namespace {

constexpr float Wander = 1;
constexpr float LowestRise = 3;
constexpr float HighestRise = 8;
constexpr float RiseSeconds = 0.7F;
constexpr float FadeDelay = 0.5F;
constexpr float FadeSeconds = 0.15F;

} // namespace

void PlusTextHandler::OnCreate() {
    _startPosition = transform.Position();
    SetAlpha(0);
}

void PlusTextHandler::SetAlpha(float alpha) {
    _countText->SetAlpha(alpha);
    _spriteRenderer->SetAlpha(alpha);
}

void PlusTextHandler::ResetHandler() {
    // The shift is stored, so the next use starts from this z; y keeps its first value.
    _startPosition.z += Random::Range(-Wander, Wander);
    transform.SetPosition(_startPosition);
    SetAlpha(1);
}

void PlusTextHandler::StartFloatingText(int count) {
    KillTweens(transform);
    KillTweens(*this);
    _countText->SetText("+" + std::to_string(count));
    ResetHandler();
    TweenMoveY(transform, _startPosition.y + Random::Range(LowestRise, HighestRise), RiseSeconds)
        .SetEase(Ease::OutQuart);
    // The fade runs from 0.5 to 0.65 s, so the text is gone before the 0.7 s rise ends.
    TweenFromTo(*this, 1.0F, 0.0F, FadeSeconds, [this](float alpha) { SetAlpha(alpha); }).SetDelay(FadeDelay);
}

} // namespace bw
