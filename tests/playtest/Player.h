#pragma once

#include "app/Application.h"
#include "engine/Log.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace bw {

class Button;
class SceneObject;

/// How the scripted player treats rewarded videos.
enum class AdsHabit {
    Accept,      ///< Takes every offer and watches it to the end.
    Decline,     ///< Takes none.
    Close,       ///< Starts every video and closes it early.
    Unavailable, ///< Would take them, but none is ever ready.
};

struct PlayerOptions {
    GameOptions game{.seed = 1};
    AdsHabit ads = AdsHabit::Decline;
    /// Where screenshots go. Empty plays without drawing.
    std::filesystem::path shots;
    /// Gives the game a Renderer also without screenshots, at the quality that a window would have.
    bool canDraw = false;
    /// Also saves every so many frames there, numbered, to judge motion by; 0 saves none.
    int filmStep = 0;
    /// Draws one frame in so many, with nothing captured, so that the renderer plays along; 0 draws none.
    int drawEvery = 0;
    /// What was given on the command line, which a game that picks its own settings by its seed leaves as it is.
    struct Given {
        bool shorterLevels = false;
        bool sagaMap = false;
        bool size = false;
        bool ads = false;
    } given;
};

/// The game logged an error or stopped making progress; the message says where.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A scripted player with a game of its own under a virtual clock. Scripts may read the scene to decide, but they act
/// only through this finger. Whatever lets time pass throws `PlaytestFailure` once the game has logged an error, and
/// first sees off the publisher's cards as the ads habit says.
///
///     Player player({.ads = AdsHabit::Accept});
///     player.WaitUntil("the lobby", [] { return FindFirst<MainScreenUI>() != nullptr; });
///     player.Shot("lobby");
///     player.Tap(*FindFirst<MainScreenUI>()->playButton);
class Player {
public:
    static constexpr float FrameSeconds = 1.0F / 60;
    static constexpr float DefaultPatience = 30;

    /// Boots the game. No frame has run yet, so a scenario can still prepare the save.
    explicit Player(const PlayerOptions& options);

    const PlayerOptions& Options() const { return _options; }
    /// Whether it takes offers that cost a video. Such a video may be closed early or not be ready, so a script
    /// should try each offer once and then decline it.
    bool WantsVideos() const { return _options.ads != AdsHabit::Decline; }
    /// The player's own randomness, apart from the game's.
    Rng& Whim() { return _whim; }
    /// Time played so far, videos and pauses included.
    double Seconds() const { return _seconds; }
    const Log::Capture& Logged() const { return _log; }

    void Frame() { Frame(frameLength ? frameLength() : FrameSeconds); }
    void Frame(float seconds);
    void Wait(float seconds);
    /// Fails, naming `what`, if it takes longer than `patience` seconds.
    void WaitUntil(const std::string& what, const std::function<bool()>& isDone, float patience = DefaultPatience);
    /// The same, but returns false instead of failing.
    bool WaitAtMost(float seconds, const std::function<bool()>& isDone);

    // The finger, in screen pixels from the bottom left; it cannot leave the screen. Each call takes one frame.
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    /// Takes no frame when the finger is up already.
    void Release();
    bool IsDown() const { return _isDown; }
    Vec2 Finger() const { return _finger; }

    /// Moves the finger there at an even speed.
    void Glide(Vec2 to, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3F);
    void Tap(Vec2 pixel);

    /// Whether the button exists, answers, and is neither hidden nor covered.
    static bool CanTap(const Button* button);
    /// Taps it if it can be tapped now.
    bool TryTap(const Button* button);
    /// Waits until it can be tapped, then taps it.
    void Tap(const Button& button, float patience = DefaultPatience);
    /// The first button on an object of that name that can be tapped now, or null. It searches the whole scene.
    static Button* FindButton(std::string_view objectName);

    /// Saves `name`.png the first time that name comes up, if screenshots were asked for. No time passes.
    void Shot(const std::string& name);
    /// From now on, skips the pictures whose names begin with none of these.
    void KeepOnlyShots(std::vector<std::string> prefixes) { _shotPrefixes = std::move(prefixes); }
    /// True the first time it is asked about `key` in the current scene: for trying an offer once.
    bool FirstTime(const std::string& key);

    /// Ends the play-through, saying where the game stands; with screenshots on, saves failure.png.
    [[noreturn]] void Fail(const std::string& why);
    /// Closes the game, which makes its last try to save, and then fails with one line that names what the save
    /// folder lacks of the progress that the game held, if anything. Nothing of the game may be used after this.
    void End();

    /// Called around every frame, for measurements.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    /// When set, it gives the length of each frame. Waits and glides still count in frames of the usual length.
    std::function<float()> frameLength;
    /// Off, the publisher's cards are left to the script.
    bool seesOffCards = true;

private:
    void Step(float seconds);
    void SeeOffCards();

    PlayerOptions _options;
    Log::Capture _log;
    std::optional<Application> _application;
    Rng _whim;
    std::vector<std::string> _shotPrefixes{""};
    std::set<std::string> _shotsTaken;
    std::set<std::pair<int, std::string>> _tried;
    double _seconds = 0;
    Vec2 _finger;
    bool _isDown = false;
    bool _isSeeingOffCard = false;
};

} // namespace bw
