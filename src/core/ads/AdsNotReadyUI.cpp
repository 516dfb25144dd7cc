/*
 * Plays the toast's slide and fade, stopping both earlier tweens first so that they cannot fight
 * the new ones.
 */
#include "core/ads/AdsNotReadyUI.h"

#include "engine/ui/UiTweens.h"

namespace bw {
namespace {

constexpr float FadeSeconds = 1;
constexpr float SlideShareBeforeFade = 5.0F / 6;

} // namespace

void AdsNotReadyUI::OnStart() {
    startPos = containerRect->AnchoredPosition();
}

void AdsNotReadyUI::Show() {
    RewindTweens(*containerRect);
    alphaTween.Kill();
    canvasGroup->alpha = 1;
    containerRect->SetAnchoredPosition(startPos);
    TweenAnchoredY(*containerRect, yEndPos, moveDuration);
    // With a `moveDuration` of 1 the fade starts at about 0.83 seconds and ends at 1.83.
    alphaTween = TweenFade(*canvasGroup, 0, FadeSeconds).SetDelay(moveDuration * SlideShareBeforeFade);
}

} // namespace bw
