#pragma once

#include "core/ads/AdPlacement.h"
#include "engine/scene/Singleton.h"

#include <string_view>

namespace bw {

/// The game's one front for rewarded videos and interstitials, kept across scenes. A video that is not watched to its
/// end grants nothing; every one that is counts towards the golden-ad chest. Most offers need only `OfferVideo`:
///
///     void MoneyChestUI::TaskOnAdButton() { OfferVideo(this, &MoneyChestUI::Grant, AdPlacement::MoneyChest); }
class AdManager final : public Singleton<AdManager> {
public:
    /// Starts listening for the publisher's grants.
    void Initialize();
    bool IsAdsReady() const;

    /// Asks for a rewarded video. `onRewardGranted`, a callable or a member function of `owner`, replaces the callback
    /// of any earlier request, and is not run once `owner` is gone.
    template <class Owner, class Handler>
    void WatchRVAd(Owner* owner, Handler onRewardGranted, std::string_view placementName) {
        callbackOnGranted.Clear();
        callbackOnGranted.Subscribe(owner, std::move(onRewardGranted));
        ShowVideo(placementName);
    }
    /// Grants the latest request.
    void TaskOnRVSuccess();

    /// Shows one if it is ready and, outside `Variant0`, the last video was not granted just now.
    void ShowInterstitial();

private:
    void OnCreate() override;
    void Update() override;
    static void ShowVideo(std::string_view placementName);

    static constexpr float cooldownBetweenAds = 20;

    Event<> callbackOnGranted;
    /// Scaled seconds since the last granted video.
    float passedTime = cooldownBetweenAds;
};

/// Whether a video is ready; shows the ads-not-ready toast when it is not. For offers with work to do before they ask.
bool IsVideoReadyElseToast();

/// Asks for a rewarded video as `AdManager::WatchRVAd` does, or shows the toast and returns false when none is ready.
template <class Owner, class Handler>
bool OfferVideo(Owner* owner, Handler onRewardGranted, std::string_view placementName) {
    if (!IsVideoReadyElseToast()) {
        return false;
    }
    AdManager::Instance()->WatchRVAd(owner, std::move(onRewardGranted), placementName);
    return true;
}

} // namespace bw
