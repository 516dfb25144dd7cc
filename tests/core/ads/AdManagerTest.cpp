/*
 * Runs the ad manager against a local publisher whose videos play out in simulated time. An offer
 * goes from OfferVideo to the publisher, and the grant comes back only after the video has run to
 * its end. The cases check who receives the grant, how long interstitials are held back and what
 * appears when no video is ready.
 */
#include "core/ads/AdManager.h"

#include "core/ads/AdsNotReadyUI.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

// The two extra frames leave time for the end of the video to be noticed and the grant passed on.
constexpr float WholeVideo = LocalPublisher::AdSeconds + 2 * FrameTime;
constexpr float ToastStart = -100;
constexpr float ToastEnd = 200;

struct Offer final : Object {
    void Grant() { ++grants; }

    int grants = 0;
};

AdsNotReadyUI& BuildToast(SceneObject& root) {
    auto& toast = root.Add<AdsNotReadyUI>();
    toast.containerRect = AddRect(root, "Toast", Placement::Centered({0, ToastStart}, {600, 100}));
    toast.canvasGroup = root.Add<CanvasGroup>();
    toast.canvasGroup->alpha = 0;
    toast.yEndPos = ToastEnd;
    toast.moveDuration = 0.6F;
    return toast;
}

class AdManagerTest : public WorldTest {
protected:
    // The members are constructed before this body runs, so the publisher, managers and toast
    // exist when the ads are initialized.
    AdManagerTest() {
        ads.Initialize();
        RunFrames();
    }

    bool ShowsInterstitial() {
        ads.ShowInterstitial();
        const bool isUp = publisher.CurrentCard() == PublisherCard::Interstitial;
        // Closes the card so that the next call starts with none showing.
        publisher.CloseCard();
        return isUp;
    }

    LocalPublisher& publisher = LocalPublisher::Provide();
    SaveManager& save = NewObject().Add<SaveManager>();
    LevelManager& levels = NewObject().Add<LevelManager>();
    AdManager& ads = NewObject().Add<AdManager>();
    AdsNotReadyUI& toast = Instantiate(BuildToast);
    Offer offer;
};

TEST_F(AdManagerTest, OnlyTheLatestRequestIsGrantedAndOnlyByAFinishedVideo) {
    // The fixture has already initialized the ads; a second call must not make one video count or
    // grant twice.
    ads.Initialize();
    Offer latest;
    EXPECT_TRUE(OfferVideo(&offer, &Offer::Grant, AdPlacement::ShopChest));
    publisher.CloseCard();
    OfferVideo(&latest, &Offer::Grant, AdPlacement::MergeButtonBundle);
    RunSeconds(WholeVideo);

    EXPECT_EQ(offer.grants, 0);
    EXPECT_EQ(latest.grants, 1);
    EXPECT_EQ(save.LoadGoldenAdCount(), 1);
    EXPECT_THAT(publisher.GetHistory().grantedPlacements, testing::ElementsAre("12_MergeButtonBundle "));
    EXPECT_EQ(toast.canvasGroup->alpha, 0);
}

TEST_F(AdManagerTest, AGrantWhoseOfferIsGoneOnlyCountsAsAGoldenAd) {
    auto gone = std::make_unique<Object>();
    ads.WatchRVAd(
        gone.get(), [this] { offer.Grant(); }, AdPlacement::ButtonGate);
    // The owner goes while the video is still playing. The callback itself touches only the
    // fixture, so a wrongly made grant would show up in the count.
    gone.reset();
    RunSeconds(WholeVideo);
    EXPECT_EQ(offer.grants, 0);
    EXPECT_EQ(save.LoadGoldenAdCount(), 1);
}

TEST_F(AdManagerTest, InterstitialsWaitTwentyGameSecondsAfterAVideoExceptInVariant0) {
    levels.SelectedVariant = LevelManager::ABVariant::Variant1;
    EXPECT_TRUE(ShowsInterstitial());
    OfferVideo(&offer, &Offer::Grant, AdPlacement::DoubleGun);
    // 19 seconds have passed after the video. The 5 with time stopped must not count, and the last
    // 1.1 bring the total to 20.1, just over the limit.
    RunSeconds(WholeVideo + 19);
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_FALSE(ShowsInterstitial());
    Time::SetScale(1);
    RunSeconds(1.1F);
    EXPECT_TRUE(ShowsInterstitial());

    levels.SelectedVariant = LevelManager::ABVariant::Variant0;
    // Reports a finished video directly, which would start the wait again in the other variant.
    ads.TaskOnRVSuccess();
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdManagerTest, WithNoVideoAnOfferShowsTheToastFromItsBeginningEachTime) {
    publisher.SetAdsReady(false);
    // The toast is shown again during its 0.6 second move, then after it. By the end the first
    // toast is 0.3 + 1.0 + 0.45 = 1.75 seconds old, so an animation left over from it would
    // already have faded the toast that should still be visible.
    for (const float shownFor : {0.3F, 1.0F, 0.45F}) {
        EXPECT_FALSE(OfferVideo(&offer, &Offer::Grant, AdPlacement::DailyWheel));
        EXPECT_NEAR(toast.containerRect->AnchoredPosition().y, ToastStart, 0.01F);
        EXPECT_EQ(toast.canvasGroup->alpha, 1);
        RunSeconds(shownFor);
    }
    EXPECT_EQ(toast.canvasGroup->alpha, 1);
    RunSeconds(1.1F);
    EXPECT_EQ(toast.canvasGroup->alpha, 0);
    EXPECT_NEAR(toast.containerRect->AnchoredPosition().y, ToastEnd, 0.01F);
    EXPECT_THAT(publisher.GetHistory().requestedPlacements, testing::IsEmpty());
}

} // namespace
} // namespace bw
