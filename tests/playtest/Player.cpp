/*
 * Runs a game under a virtual clock and acts on it with a simulated finger. Waits, presses, glides
 * and taps come down to Frame, which steps the world once and then sees off any publisher's card,
 * itself by way of more frames. Step keeps the time, films and draws, and turns a logged error
 * into a PlaytestFailure. An action can therefore throw, or take more frames than it asked for,
 * wherever it lets time pass.
 */
#include "playtest/Player.h"

#include "playtest/Ledger.h"

#include "engine/platform/Pointer.h"
#include "engine/platform/WallClock.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"

#include <fmt/format.h>

namespace bw {
namespace {

// A fixed start shows each run the same dates, whatever the real day is.
constexpr DateTime VirtualStart = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(9);
constexpr float CardReadingSeconds = 0.5F;

GameOptions GameOptionsFor(const PlayerOptions& options) {
    GameOptions game = options.game;
    // Declining leaves the videos ready; turning them down is up to the script.
    game.areAdsReady = options.ads != AdsHabit::Unavailable;
    return game;
}

std::optional<Vec2> TouchPoint(const Button* button) {
    // CanTap and TryTap both rest on this, so they agree on what can be tapped. A null button has
    // no touch point.
    return button && button->AcceptsClicks() ? Use<PointerRouter>().FindTouchPoint(button->object) : std::nullopt;
}

std::string CardName(PublisherCard card) {
    switch (card) {
    case PublisherCard::Video:
        return "video";
    case PublisherCard::Interstitial:
        return "interstitial";
    case PublisherCard::RateUs:
        return "rate_us";
    // SeeOffCards asks only while a card is up, so None does not end up here.
    default:
        return "privacy";
    }
}

/// What a player could press now: the best hint at where a play-through is stuck.
std::string ReachableButtons() {
    std::vector<std::string> names;
    for (const Button* button : FindAll<Button>()) {
        if (Player::CanTap(button)) {
            names.push_back(button->object.Path());
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

// The seed's bits are flipped so that these draws do not repeat those of a generator started from
// the plain seed, such as PlayMonkeyGame's own.
Player::Player(const PlayerOptions& options) : _options(options), _whim(~options.game.seed.value_or(1)) {
    const bool canDraw = !options.shots.empty() || options.canDraw || options.drawEvery > 0;
    _application.emplace(GameOptionsFor(options), canDraw ? Application::Output::OffScreen : Application::Output::None);
    Use<WallClock>().Set(VirtualStart);
    // Best quality is for a renderer that is there for screenshots alone; one that should behave
    // as in a window keeps the game's own setting.
    if (!options.shots.empty() && !options.canDraw && options.drawEvery == 0) {
        Use<Renderer>().SetQuality(RenderQuality::Best());
    }
}

void Player::Frame(float seconds) {
    Step(seconds);
    SeeOffCards();
}

void Player::Step(float seconds) {
    if (beforeFrame) {
        beforeFrame();
    }
    _application->GetWorld().Step(seconds);
    // Counts the length given to the frame, not real time.
    _seconds += seconds;
    if (_options.filmStep > 0 && Time::Frame() % _options.filmStep == 0) {
        // Film frames go through Shot, so the prefixes set by KeepOnlyShots leave them out too.
        Shot(fmt::format("film_{:05}", Time::Frame()));
    }
    if (_options.drawEvery > 0 && Time::Frame() % _options.drawEvery == 0) {
        Renderer& renderer = Use<Renderer>();
        renderer.Draw();
        renderer.Finish();
    }
    if (afterFrame) {
        afterFrame();
    }
    // Checked last, so an error logged during the step, the drawing or the hooks fails the same
    // frame.
    if (!_log.errors.empty()) {
        Fail("the game logged an error: " + _log.errors.front());
    }
}

void Player::SeeOffCards() {
    const LocalPublisher& publisher = LocalPublisher::Current();
    // Release and the waits below run frames, which lead back here. The flag stops that from
    // recursing without end.
    if (!seesOffCards || _isSeeingOffCard || publisher.CurrentCard() == PublisherCard::None) {
        return;
    }
    _isSeeingOffCard = true;
    while (publisher.CurrentCard() != PublisherCard::None) {
        const PublisherCard card = publisher.CurrentCard();
        Release();
        Wait(CardReadingSeconds);
        Shot("publisher_" + CardName(card));
        const bool isAd = card == PublisherCard::Video || card == PublisherCard::Interstitial;
        // An ad is watched to its end unless the habit is Close; the other cards go away by their
        // button whatever the habit.
        if (!isAd || _options.ads == AdsHabit::Close) {
            WaitUntil("the close button of the " + CardName(card), [this] { return TryTap(FindButton("CloseCard")); });
        } else {
            // Waits for this card to change, not for none to be up, so one that follows directly
            // gets its own round of the loop.
            WaitUntil("the end of the " + CardName(card), [&] { return publisher.CurrentCard() != card; });
        }
    }
    _isSeeingOffCard = false;
}

void Player::Wait(float seconds) {
    WaitAtMost(seconds, [] { return false; });
}

void Player::WaitUntil(const std::string& what, const std::function<bool()>& isDone, float patience) {
    if (!WaitAtMost(patience, isDone)) {
        Fail(fmt::format("waited {} s for {}", patience, what));
    }
}

bool Player::WaitAtMost(float seconds, const std::function<bool()>& isDone) {
    // The condition is tested before the first frame, so one already met takes no time. Half a
    // second allows 30 frames and 31 tests. Frames spent on cards are not counted.
    for (long frames = std::lround(seconds / FrameSeconds); !isDone(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Player::Press(Vec2 pixel) {
    // A finger still down is lifted first, at the cost of a frame, so presses and releases stay
    // paired.
    Release();
    // The last pixel is one below the size: on a screen 540 wide, x stays within 0 to 539.
    _finger = glm::clamp(pixel, Vec2(), Screen::Size() - 1.0F);
    _isDown = true;
    Use<Pointer>().Push(Pointer::Action::Press, _finger);
    Frame();
}

void Player::MoveTo(Vec2 pixel) {
    _finger = glm::clamp(pixel, Vec2(), Screen::Size() - 1.0F);
    Use<Pointer>().Push(Pointer::Action::Move, _finger);
    Frame();
}

void Player::Release() {
    // The flag is cleared before the frame runs, because a card appearing in it makes SeeOffCards
    // call Release again, which would otherwise push a second release.
    if (std::exchange(_isDown, false)) {
        Use<Pointer>().Push(Pointer::Action::Release, _finger);
        Frame();
    }
}

void Player::Glide(Vec2 to, float seconds) {
    // MoveTo changes _finger, so the start is kept aside for the interpolation.
    const Vec2 from = _finger;
    // At least one frame, so a glide of no length in time still gets there; the last step lands
    // exactly on the target.
    const int frames = std::max(1, static_cast<int>(seconds / FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Glide(to, seconds);
    Frame();
    Release();
}

void Player::Tap(Vec2 pixel) {
    Press(pixel);
    Frame();
    Release();
}

bool Player::CanTap(const Button* button) {
    return TouchPoint(button).has_value();
}

bool Player::TryTap(const Button* button) {
    const std::optional<Vec2> pixel = TouchPoint(button);
    if (pixel) {
        Tap(*pixel);
    }
    return pixel.has_value();
}

void Player::Tap(const Button& button, float patience) {
    const Ref<const Button> target = button;
    // The tap is part of the condition, so it follows in the same frame in which the button is
    // found to be tappable.
    WaitUntil(
        "the button " + button.object.Path(), [&] { return TryTap(target); }, patience);
}

Button* Player::FindButton(std::string_view objectName) {
    for (Button* button : FindAll<Button>()) {
        // Several objects may share a name, such as "Close", so those hidden or covered are passed
        // over.
        if (button->object.name == objectName && CanTap(button)) {
            return button;
        }
    }
    return nullptr;
}

void Player::Shot(const std::string& name) {
    const bool isWanted =
        std::ranges::any_of(_shotPrefixes, [&](const auto& start) { return name.starts_with(start); });
    // The name is recorded last, so a picture skipped for its prefix can still be taken under that
    // name later.
    if (isWanted && !_options.shots.empty() && _shotsTaken.insert(name).second) {
        SavePng(Use<Renderer>().Capture(), _options.shots / (name + ".png"));
    }
}

bool Player::FirstTime(const std::string& key) {
    // The key is paired with the scene load count, so loading even the same scene again makes it
    // new.
    return _tried.emplace(Use<Scenes>().LoadCount(), key).second;
}

void Player::End() {
    if (!_application) {
        return;
    }
    // What the game holds must be read before the reset destroys it, and the folder after, since
    // closing makes the last save.
    const SaveContents held = SaveContents::Current();
    _application.reset();
    if (_options.game.saveDir.empty()) {
        return;
    }
    StoredValues stored;
    {
        const Log::Capture quiet;
        stored = ReadStorage(_options.game.saveDir);
    }
    const std::string unsaved = held.Unsaved({std::move(stored.save), std::move(stored.preferences)});
    if (!unsaved.empty()) {
        throw PlaytestFailure("not saved: " + unsaved);
    }
}

void Player::Fail(const std::string& why) {
    // Replaces the script's own prefixes, which might have kept this picture out.
    KeepOnlyShots({"failure"});
    Shot("failure");
    throw PlaytestFailure(fmt::format("{} (after {:.1f} s, in scene {}; buttons in reach: {})", why, _seconds,
                                      Use<Scenes>().CurrentIndex(), ReachableButtons()));
}

} // namespace bw
