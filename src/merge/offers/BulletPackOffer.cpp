/*
 * Offers a pack of start bullets for a video, sized by how many packs were accepted before.
 * MakeOffer opens the popup when a video is ready and the level is high enough. Accepting it or
 * pressing Play closes it through DisableOffer, and the bullets are given only in TaskOnRVGranted.
 */
#include "merge/offers/BulletPackOffer.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/flow/MergeActions.h"
#include "core/save/SaveManager.h"
#include "core/tweens/Entrances.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/buying/MergeBulletMonitorView.h"
#include "merge/conveyor/BulletSpawner.h"
#include "run/formation/SnakeController.h"

namespace bw {
namespace {

constexpr int FirstLevel = 4;
constexpr float GrowSeconds = 0.35F;
constexpr float ShrinkSeconds = 0.2F;

} // namespace

void BulletPackOffer::OnCreate() {
    _acceptButton->onClick.Subscribe(this, &BulletPackOffer::TaskOnAdButtonClick);
}

void BulletPackOffer::OnEnable() {
    Listen(MergeActions::OnPlayButtonPressed, &BulletPackOffer::DisableOffer);
}

void BulletPackOffer::MakeOffer() {
    const SaveManager& save = *SaveManager::Instance();
    if (!AdManager::Instance()->IsAdsReady() || save.LevelIndex() < FirstLevel) {
        return;
    }
    // The cap is (20 - 10) / 2 = 5 packs. After 3 accepted packs the offer is 10 + 2 * 3 = 16, and
    // from 5 on it stays at 20.
    const int packs =
        std::min(save.GetAcceptedBulletPackCount(), (MaximumOfferCount - StartAmount) / OfferIncreaseAmount);
    _offerCount = StartAmount + OfferIncreaseAmount * packs;
    _offerText->SetText("+" + std::to_string(_offerCount));
    OpenPopup(*_canvasRoot, _canvasRoot->transform, GrowSeconds);
}

void BulletPackOffer::DisableOffer() {
    _isTriggered = true;
    // Stops a popup that is still growing, which would work against the shrinking.
    KillTweens(_canvasRoot->transform);
    TweenScale(_canvasRoot->transform, 0.0F, ShrinkSeconds).OnComplete(this, [this] { _canvasRoot->SetActive(false); });
}

void BulletPackOffer::TaskOnAdButtonClick() {
    if (!_isTriggered) {
        // Closing first sets `_isTriggered`, so a second tap during the shrink does not ask for
        // another video.
        DisableOffer();
        AdManager::Instance()->WatchRVAd(this, &BulletPackOffer::TaskOnRVGranted, AdPlacement::MergePermanentBullet);
    }
}

void BulletPackOffer::TaskOnRVGranted() {
    SnakeController& snake = *SnakeController::Instance();
    // An empty formation gets its head count first, before the bullets are dealt.
    if (snake.GetHeadCount() == 0) {
        snake.SetHeadStartCount(_offerCount, true);
    }
    // The saved count feeds BulletSpawner::StartBullets in later levels. This level's start
    // bullets were dealt from the old count, so the same number is added to the formation below.
    SaveManager::Instance()->IncreasePermanentBulletCount(_offerCount);
    SaveManager::Instance()->IncreaseAcceptedBulletPackCount();
    BulletSpawner::AddToFormation(_offerCount, GrowSeconds, &SnakeBody::TakeSubstitute);
    _mergeBulletMonitorView->UpdateSpawnedBulletCountText();
}

} // namespace bw
