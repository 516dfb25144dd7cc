/*
 * Grows a popup in and holds the awaiting routine until a button is pressed. Accepting closes it
 * before the video is offered, so the results go on whatever becomes of the video.
 */
#include "run/results/CannonOfferPopup.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/save/SaveManager.h"
#include "core/tweens/Entrances.h"
#include "engine/ui/Button.h"

namespace bw {
namespace {

constexpr float GrowSeconds = 0.2F;

} // namespace

void CannonOfferPopup::OnCreate() {
    _watchAdButton->onClick.Subscribe(this, &CannonOfferPopup::Accept);
    _noThanksButton->onClick.Subscribe(this, &CannonOfferPopup::Close);
}

Routine CannonOfferPopup::ShowPopup() {
    GrowIn(transform, GrowSeconds);
    co_await Until([this] { return _isPressedButton; });
}

void CannonOfferPopup::Accept() {
    Close();
    const auto grant = [] { SaveManager::Instance()->EnableLevelEndCannon(); };
    OfferVideo(this, grant, AdPlacement::PermanentCannon);
}

void CannonOfferPopup::Close() {
    // An unfinished growth would otherwise scale the popup up again after it was closed.
    KillTweens(transform);
    transform.SetLocalScale(0);
    _isPressedButton = true;
}

} // namespace bw
