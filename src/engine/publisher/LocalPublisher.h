#pragma once

#include "engine/publisher/Publisher.h"
#include "engine/publisher/PublisherPresenter.h"

#include <vector>

namespace bw {

/// The stand-in for a publisher's SDK, which makes no network call. A video or interstitial is a card behind which
/// the world stands still; it closes by itself after `AdSeconds`, when a video grants, and closing it earlier grants
/// nothing. It works the same with no presenter to draw the cards.
///
///     LocalPublisher& publisher = LocalPublisher::Provide({.shorterLevels = 1});   // now also `Use<Publisher>()`
///     if (publisher.CurrentCard() == PublisherCard::Video) { ... }
class LocalPublisher final : public Publisher {
public:
    static constexpr float ReadySeconds = 0.1F;
    static constexpr float AdSeconds = 2;

    struct Options {
        int shorterLevels = 0; ///< The remote integer "ShorterLevels".
        int sagaMap = 0;       ///< The remote integer "SagaMap".
        bool areAdsReady = true;
    };
    struct LevelEvent {
        enum class Type { Started, Completed, Failed };

        Type type;
        LevelKind kind;
        int number;

        bool operator==(const LevelEvent&) const = default;
    };
    /// What the game has asked for so far, oldest first.
    struct History {
        std::vector<LevelEvent> levelEvents;
        std::vector<std::string> requestedPlacements;
        std::vector<std::string> grantedPlacements;
        std::vector<PublisherCard> shownCards;
        int missedVideoNotices = 0;
    };

    /// Makes one the current world's Publisher.
    static LocalPublisher& Provide(const Options& options);
    static LocalPublisher& Provide() { return Provide(Options{}); }
    /// The one provided; throws GameError when there is none.
    static LocalPublisher& Current();

    explicit LocalPublisher(const Options& options) : _options(options) {}

    void SetPresenter(PublisherPresenter& presenter);
    void SetAdsReady(bool areReady) { _options.areAdsReady = areReady; }
    PublisherCard CurrentCard() const { return _card; }
    /// What a card's close button does.
    void CloseCard() { SetCard(PublisherCard::None); }
    const History& GetHistory() const { return _history; }

    void Initialize(const Object& owner, Callback onReady) override;
    int GetRemoteInt(std::string_view key) const override;
    void LevelStarted(LevelKind kind, int number) override;
    void LevelCompleted(LevelKind kind, int number) override;
    void LevelFailed(LevelKind kind, int number) override;
    bool IsRewardedVideoReady() const override { return _options.areAdsReady; }
    void ShowRewardedVideo(std::string_view placement) override;
    void NotifyMissedRewardedVideo(const Object& owner, Callback onDone) override;
    bool IsInterstitialReady() const override { return _options.areAdsReady; }
    void ShowInterstitial() override;
    void ShowRateUs() override { ShowPrompt(PublisherCard::RateUs); }
    void OpenPrivacyPage() override { ShowPrompt(PublisherCard::Privacy); }

private:
    struct PendingCall {
        Watch owner;
        float secondsLeft;
        Callback callback;
    };

    void Tick(Phase phase) override;
    void RunDueCalls();
    void PlayAd();
    bool IsAdUp() const { return _card == PublisherCard::Video || _card == PublisherCard::Interstitial; }
    void ShowPrompt(PublisherCard card);
    void SetCard(PublisherCard card, std::string_view placement = {});
    void Record(LevelEvent event, std::string_view verb);

    Options _options;
    History _history;
    std::vector<PendingCall> _pendingCalls;
    Ref<PublisherPresenter> _presenter;
    PublisherCard _card = PublisherCard::None;
    std::string _placement;
    float _secondsPlayed = 0;
};

} // namespace bw
