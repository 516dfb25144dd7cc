/*
 * Trades a video for a pack of buttons. OpenPanel shows the panel, the watch button asks for a
 * video, and WatchAdTask, its callback, adds the buttons and then plays the flight that closes the
 * panel and saves.
 */
#include "merge/offers/MergeFreeButtonPackOffer.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/resources/ResourceManager.h"
#include "core/tweens/Entrances.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "merge/board/MergeController.h"
#include "merge/buying/MergeUI.h"

namespace bw {
namespace {

constexpr float GrowSeconds = 0.2F;

} // namespace

void MergeFreeButtonPackOffer::OnCreate() {
    _openPanelButton->onClick.Subscribe(this, &MergeFreeButtonPackOffer::OpenPanel);
    _closePanelButton->onClick.Subscribe(this, &MergeFreeButtonPackOffer::ClosePanel);
    _closePanelButton2->onClick.Subscribe(this, &MergeFreeButtonPackOffer::ClosePanel);
    _watchAdButton->onClick.Subscribe(this, &MergeFreeButtonPackOffer::TaskOnWatchAdButtonClick);
}

void MergeFreeButtonPackOffer::OpenPanel() {
    // Set at each opening, since the button on sale may have changed since the last one.
    _centerImage->sprite = MergeController::Instance()->GetCurrentBuyButtonSprite();
    OpenPopup(*_offerPanel, *_offerRoot, GrowSeconds);
}

void MergeFreeButtonPackOffer::TaskOnWatchAdButtonClick() {
    // With no video ready the press does nothing, and the panel stays open.
    if (AdManager& ads = *AdManager::Instance(); ads.IsAdsReady()) {
        ads.WatchRVAd(this, &MergeFreeButtonPackOffer::WatchAdTask, AdPlacement::MergeButtonBundle);
    }
}

void MergeFreeButtonPackOffer::WatchAdTask() {
    // Before the flight, which the game's closing could cut short.
    ResourceManager::Instance()->IncreaseButton(PackSize, true);
    RewardFlight flight{.targetTransform = _buyButton};
    // Only the root shrinks away here; the panel object stays active until the flight has
    // completed.
    flight.onStart = [this] { _offerRoot->SetLocalScale(0); };
    flight.onCompleted = [this] {
        ClosePanel();
        SaveSystemEvents::MergeSavableAction();
    };
    // Parentheses give PackSize copies of the sprite, so five buttons fly.
    _mergeUI->RewardItem(std::vector(PackSize, MergeController::Instance()->GetCurrentBuyButtonSprite()),
                         std::move(flight));
}

} // namespace bw
