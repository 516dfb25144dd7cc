/*
 * Forwards ad requests to the publisher and runs the stored callback when a rewarded video is
 * granted. `Initialize` must run before the first request, or its grant goes unheard.
 */
#include "core/ads/AdManager.h"

#include "core/ads/AdsNotReadyUI.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "engine/publisher/Publisher.h"

namespace bw {

void AdManager::OnCreate() {
    object.KeepAcrossScenes();
}

void AdManager::Update() {
    passedTime += Time::Delta();
}

void AdManager::Initialize() {
    auto& onRewardGranted = Use<Publisher>().OnRewardGranted;
    // Unsubscribing first allows repeated calls; a second subscription would pay out one video
    // twice.
    onRewardGranted.Unsubscribe(this);
    onRewardGranted.Subscribe(this, &AdManager::TaskOnRVSuccess);
}

bool AdManager::IsAdsReady() const {
    return Use<Publisher>().IsRewardedVideoReady();
}

void AdManager::ShowVideo(std::string_view placementName) {
    Use<Publisher>().ShowRewardedVideo(placementName);
}

void AdManager::TaskOnRVSuccess() {
    passedTime = 0;
    callbackOnGranted();
    SaveManager::Instance()->IncreaseGoldenAdCount();
}

void AdManager::ShowInterstitial() {
    const bool ignoresCooldown = LevelManager::Instance()->SelectedVariant == LevelManager::ABVariant::Variant0;
    Publisher& publisher = Use<Publisher>();
    // `passedTime` starts at the full 20 seconds, so the first interstitial need not wait. After a
    // grant it restarts from 0, while showing an interstitial leaves it alone.
    if (publisher.IsInterstitialReady() && (ignoresCooldown || passedTime >= cooldownBetweenAds)) {
        publisher.ShowInterstitial();
    }
}

bool IsVideoReadyElseToast() {
    const bool isReady = AdManager::Instance()->IsAdsReady();
    if (!isReady) {
        AdsNotReadyUI::Instance()->Show();
    }
    return isReady;
}

} // namespace bw
