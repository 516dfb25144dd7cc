/*
 * Drives the local publisher through its callbacks, videos and interstitials, with a fake
 * presenter that remembers the current card and progress. The fixture connects the presenter and
 * collects granted rewards before a test begins. Tests then request cards, let time run and
 * compare the grants, the card on screen and the suspension of the world.
 */
#include "engine/publisher/LocalPublisher.h"

#include "support/WorldTest.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FakePresenter final : PublisherPresenter {
    void ShowCard(PublisherCard shown, std::string_view /*placement*/) override { card = shown; }
    void ShowProgress(float fraction) override { progress = fraction; }

    PublisherCard card = PublisherCard::None;
    float progress = 0;
};

class LocalPublisherTest : public WorldTest {
protected:
    LocalPublisherTest() {
        publisher.SetPresenter(screen);
        publisher.OnRewardGranted.Subscribe(&owner, [this](const std::string& name) { grants.push_back(name); });
    }

    LocalPublisher& publisher = LocalPublisher::Provide({.shorterLevels = 2, .sagaMap = 1});
    FakePresenter& screen = NewObject().Add<FakePresenter>();
    std::vector<std::string> grants;
};

TEST_F(LocalPublisherTest, CallbacksComeLaterOnceAndOnlyToOwnersThatRemain) {
    std::vector<std::string> calls;
    publisher.Initialize(owner, [&] { calls.emplace_back("ready"); });
    publisher.NotifyMissedRewardedVideo(owner, [&] { calls.emplace_back("missed"); });
    // The owner is a temporary that is gone before the callback is due, so the callback must be
    // dropped.
    publisher.NotifyMissedRewardedVideo(Object(), [&] { calls.emplace_back("gone"); });
    EXPECT_THAT(calls, IsEmpty());
    RunSeconds(1);
    // "missed" was asked for second but comes first: the answers follow their own delays, not the
    // order of the calls.
    EXPECT_THAT(calls, ElementsAre("missed", "ready"));
    EXPECT_EQ(Use<Publisher>().GetRemoteInt("ShorterLevels"), 2);
    EXPECT_EQ(Use<Publisher>().GetRemoteInt("SagaMap"), 1);
}

TEST_F(LocalPublisherTest, AVideoStopsTheGameAndGrantsOnceEvenWhilePaused) {
    Time::SetScale(0);
    publisher.ShowRewardedVideo("chest");
    // Requests made while the video is open must not replace it.
    publisher.ShowInterstitial();
    publisher.ShowRateUs();
    RunSeconds(1.9F);
    EXPECT_EQ(screen.card, PublisherCard::Video);
    // 1.9 seconds at 0.95 means that the video lasts 2. It advances although the time scale is 0
    // and, as the next check shows, even the unscaled clock stands still.
    EXPECT_NEAR(screen.progress, 0.95F, 0.01F);
    EXPECT_EQ(Time::UnscaledNow(), 0);
    EXPECT_THAT(grants, IsEmpty());

    RunSeconds(3);
    EXPECT_THAT(grants, ElementsAre("chest"));
    EXPECT_EQ(screen.card, PublisherCard::None);
    EXPECT_FALSE(world.IsSuspended());
}

TEST_F(LocalPublisherTest, NothingElseGrants) {
    publisher.ShowRewardedVideo("closed early");
    RunSeconds(1.9F);
    // Closed 0.1 seconds before its end, the video must release the world but grant nothing.
    publisher.CloseCard();
    EXPECT_FALSE(world.IsSuspended());

    publisher.ShowInterstitial();
    EXPECT_TRUE(world.IsSuspended());
    RunSeconds(3);

    // From here on requests show no card. The placement is still recorded as requested, which is
    // why the two histories below differ.
    publisher.SetAdsReady(false);
    publisher.ShowRewardedVideo("unavailable");
    publisher.ShowInterstitial();
    RunSeconds(3);
    EXPECT_THAT(grants, IsEmpty());
    EXPECT_THAT(publisher.GetHistory().shownCards, ElementsAre(PublisherCard::Video, PublisherCard::Interstitial));
    EXPECT_THAT(publisher.GetHistory().requestedPlacements, ElementsAre("closed early", "unavailable"));
}

} // namespace
} // namespace bw
