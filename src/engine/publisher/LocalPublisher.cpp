/*
 * Plays the publisher's part locally, with timed cards in place of ads. Each change of card goes
 * through SetCard, which keeps the card, its placement, its playing time, the world's suspension
 * and the presenter in step. Tick drives the rest: it runs waiting callbacks in the Input phase
 * and plays an ad in the Overlay phase. Requests and shown cards are noted in the history.
 */
#include "engine/publisher/LocalPublisher.h"

#include "engine/Log.h"
#include "engine/scene/Guard.h"

namespace bw {

LocalPublisher& LocalPublisher::Provide(const Options& options) {
    return World::Current().Provide<Publisher, LocalPublisher>(options);
}

LocalPublisher& LocalPublisher::Current() {
    auto* publisher = dynamic_cast<LocalPublisher*>(World::Current().Find<Publisher>());
    if (!publisher) {
        World::ThrowNotProvided(typeid(LocalPublisher));
    }
    return *publisher;
}

void LocalPublisher::SetPresenter(PublisherPresenter& presenter) {
    _presenter = presenter;
    // Shows the present state at once, so a presenter that arrives while a card is up still draws
    // it.
    presenter.ShowCard(_card, _placement);
}

void LocalPublisher::Initialize(const Object& owner, Callback onReady) {
    _pendingCalls.push_back({owner.Watched(), ReadySeconds, std::move(onReady)});
}

int LocalPublisher::GetRemoteInt(std::string_view key) const {
    if (key == "ShorterLevels") {
        return _options.shorterLevels;
    }
    return key == "SagaMap" ? _options.sagaMap : 0;
}

void LocalPublisher::LevelStarted(LevelKind kind, int number) {
    Record({LevelEvent::Type::Started, kind, number}, "started");
}

void LocalPublisher::LevelCompleted(LevelKind kind, int number) {
    Record({LevelEvent::Type::Completed, kind, number}, "completed");
}

void LocalPublisher::LevelFailed(LevelKind kind, int number) {
    Record({LevelEvent::Type::Failed, kind, number}, "failed");
}

void LocalPublisher::ShowRewardedVideo(std::string_view placement) {
    // Noted even when no ad is ready and the request is dropped.
    _history.requestedPlacements.emplace_back(placement);
    if (IsRewardedVideoReady()) {
        SetCard(PublisherCard::Video, placement);
    }
}

void LocalPublisher::NotifyMissedRewardedVideo(const Object& owner, Callback onDone) {
    ++_history.missedVideoNotices;
    _pendingCalls.push_back({owner.Watched(), 0, std::move(onDone)});
}

void LocalPublisher::ShowInterstitial() {
    if (IsInterstitialReady() && !IsAdUp()) {
        SetCard(PublisherCard::Interstitial);
    }
}

void LocalPublisher::Tick(Phase phase) {
    // While an ad is up, waiting calls neither run nor count down.
    if (phase == Phase::Input && !IsAdUp()) {
        RunDueCalls();
    } else if (phase == Phase::Overlay && IsAdUp()) {
        PlayAd();
    }
}

void LocalPublisher::RunDueCalls() {
    // The list is emptied first, so a callback that asks for another call adds to the new list,
    // not the one being walked. With frames of 0.04 seconds, a wait of 0.1 goes to 0.06, 0.02 and
    // -0.02, and runs in the third.
    for (PendingCall& call : std::exchange(_pendingCalls, {})) {
        call.secondsLeft -= Time::RealDelta();
        if (call.secondsLeft > 0) {
            _pendingCalls.push_back(std::move(call));
        } else if (call.owner.IsAlive()) {
            Guarded(this, call.callback);
        }
    }
}

void LocalPublisher::PlayAd() {
    _secondsPlayed += Time::RealDelta();
    if (_secondsPlayed < AdSeconds) {
        if (_presenter) {
            _presenter->ShowProgress(_secondsPlayed / AdSeconds);
        }
        return;
    }
    // Closed first, since the reward may lead straight to another card.
    const bool wasVideo = _card == PublisherCard::Video;
    // A copy, since CloseCard empties _placement before the reward is reported.
    const std::string placement = _placement;
    CloseCard();
    if (wasVideo) {
        _history.grantedPlacements.push_back(placement);
        OnRewardGranted(placement);
    }
}

void LocalPublisher::ShowPrompt(PublisherCard card) {
    // A prompt gives way to any card that is up, whereas a rewarded video replaces it.
    if (_card == PublisherCard::None) {
        SetCard(card);
    }
}

void LocalPublisher::SetCard(PublisherCard card, std::string_view placement) {
    _card = card;
    _placement = placement;
    _secondsPlayed = 0;
    if (card != PublisherCard::None) {
        _history.shownCards.push_back(card);
    }
    // IsAdUp reads _card, so this must come after it is set. Closing an ad or showing a prompt
    // lets the world run.
    World::Current().SetSuspended(IsAdUp());
    if (_presenter) {
        _presenter->ShowCard(card, _placement);
    }
}

void LocalPublisher::Record(LevelEvent event, std::string_view verb) {
    _history.levelEvents.push_back(event);
    Log::Info("{} {} {}", event.kind == LevelKind::Bonus ? "Bonus level" : "Level", event.number, verb);
}

} // namespace bw
