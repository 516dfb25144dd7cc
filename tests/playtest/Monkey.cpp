/*
 * Plays the game with random gestures, one whole game per seed, and counts the games that fail.
 * MonkeyCommand splits the minutes into games, ForEachSeed gives each a seed and a save folder,
 * and PlayMonkeyGame picks the settings and lets the monkey and the scripted player take turns.
 * Within a turn, Act draws one gesture after another and performs it with the player's finger. The
 * generators start from the game's seed, so the order of the draws matters: adding, dropping or
 * moving one changes the game that a seed replays.
 */
#include "playtest/Monkey.h"

#include "core/save/SaveManager.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerRouter.h"
#include "playtest/Commands.h"
#include "playtest/Ledger.h"
#include "playtest/Scenario.h"

namespace bw {
namespace {

constexpr float MinutesPerGame = 5;
constexpr std::size_t RememberedTargets = 6;
constexpr std::array FrameLengths{1.0F / 60, 1.0F / 60, 1.0F / 30, 1.0F / 20, 1.0F / 12};
const std::array Screens{Vec2Int(540, 960), Vec2Int(768, 1024), Vec2Int(1080, 2520), Vec2Int(360, 780),
                         Vec2Int(1440, 2560)};

/// Fills the save as a player with some way behind them might have it, and goes to the lobby.
void EnterAdvancedGame(Player& player) {
    Rng& whim = player.Whim();
    // About half of the games start at a low level, the rest anywhere in the wider range.
    const int level = whim.Range(2, whim.Value() < 0.5F ? 10 : 45);
    const int wealth = whim.Range(0, 4);
    player.Frame();
    SaveManager& save = *SaveManager::Instance();
    // Wealth counts twice for money: a draw of 1000 gives 1000 at wealth 1 but 9000 at wealth 3.
    // At wealth 0 this and the next three amounts are zero.
    save.SaveMoneyData(wealth * wealth * whim.Range(0, 5000));
    save.SaveDiamondData(wealth * whim.Range(0, 1000));
    save.SaveButtonResource(wealth * whim.Range(0, 15));
    save.SaveStarResource(wealth * whim.Range(0, 200));
    save.SetNewLevelEndData({.LevelPrefabIndex = level / 7, .BulletYear = level * whim.Range(0, 20)}, true);
    for (const SoldierType type : AllSoldierTypes) {
        // Even at wealth 0 each soldier gets six cards.
        save.IncreaseSoldierCardAmount(type, 6 + wealth * whim.Range(0, 30));
        // The division drops the remainder, so the upper bound of the draw is 1 up to level 9 and
        // 4 at level 35.
        for (int maps = whim.Range(0, 1 + level / 10); maps > 0; --maps) {
            save.IncreaseSoldierModMapIndex(type);
        }
    }
    EnterLobby(player, level);
}

} // namespace

void Monkey::Play(float seconds) {
    // For its turn the monkey meets the publisher's cards itself, with no script to see them off.
    _player.seesOffCards = false;
    _player.frameLength = [this] { return FrameLength(); };
    // The time is checked between acts, so the last act may run past the end.
    for (const double end = _player.Seconds() + seconds; _player.Seconds() < end;) {
        Act();
    }
    // Frames, cards and videos go back to the scripted player's ways before ClosePanels, whose
    // waits run as that player's. The videos need it because Meddle may have switched them.
    _player.frameLength = nullptr;
    _player.seesOffCards = true;
    LocalPublisher::Current().SetAdsReady(_player.Options().ads != AdsHabit::Unavailable);
    ClosePanels();
}

/// The scripted player knows its way out of only those panels that it opens.
void Monkey::ClosePanels() {
    constexpr int MostTaps = 20;
    // Each pass closes one panel, so three that lie over each other take three taps and a fourth
    // pass that finds no button. Twenty taps without reaching such a pass count as a panel that
    // does not close.
    for (int taps = 0; taps < MostTaps; ++taps) {
        _player.Wait(0.4F);
        if (!_player.TryTap(Player::FindButton("Close"))) {
            return;
        }
    }
    _player.Fail("a panel does not close");
}

void Monkey::Act() {
    const bool isVideoUp = LocalPublisher::Current().CurrentCard() == PublisherCard::Video;
    // One roll decides the whole chain, so a branch's share is the gap between its bound and the
    // one before: drags take 60 to 74, or 15 in 100. While a video is up, rolls under 70 wait for
    // its end, which leaves just drags, scribbles, idling and meddling as the other choices.
    const int roll = _whim.Range(0, 100);
    if (isVideoUp && roll < 70) {
        // The taps that follow meet the very first frames after the reward.
        _player.WaitUntil(
            "the video's end", [] { return LocalPublisher::Current().CurrentCard() != PublisherCard::Video; }, 60);
    } else if (roll < 35) {
        Tap(TargetPixel());
    } else if (roll < 45) {
        // The spot is picked once, so the later taps land there even if the first has changed what
        // lies under it.
        const Vec2 pixel = TargetPixel();
        for (int taps = _whim.Range(2, 6); taps > 0; --taps) {
            Tap(pixel);
        }
    } else if (roll < 53 && !_recent.empty()) {
        Tap(_whim.Pick(_recent));
    } else if (roll < 60) {
        Tap(AnyPixel());
    } else if (roll < 75) {
        const Vec2 from = TargetPixel();
        const Vec2 to = _whim.Value() < 0.6F ? TargetPixel() : AnyPixel();
        _player.Drag(from, to, _whim.Range(0.0F, 0.3F));
    } else if (roll < 85) {
        Scribble();
    } else if (roll < 97) {
        Idle(_whim.Range(0.0F, 1.5F));
    } else {
        Meddle();
    }
}

void Monkey::Meddle() {
    const int roll = _whim.Range(0, 10);
    if (roll < 5) {
        _usualFrame = _whim.Pick(FrameLengths);
    } else if (roll < 8) {
        LocalPublisher::Current().SetAdsReady(_whim.Value() < 0.8F);
    } else if (roll < 9) {
        WallClock& clock = Use<WallClock>();
        // The clock jumps by up to about 33 hours back or 50 hours on.
        clock.Set(clock.Now() + std::chrono::minutes(_whim.Range(-2000, 3000)));
    } else if (_player.Options().shots.empty()) {
        Screen::SetSize(_whim.Pick(Screens));
    }
}

void Monkey::Idle(float seconds) {
    // Zero seconds take no frame, since the end is then already reached.
    for (const double end = _player.Seconds() + seconds; _player.Seconds() < end;) {
        _player.Frame();
    }
}

void Monkey::Tap(Vec2 pixel) {
    // Press and Release take a frame each, and half of the taps add no pause, so the next gesture
    // can follow at once.
    _player.Press(pixel);
    _player.Release();
    Idle(_whim.Value() < 0.5F ? 0 : _whim.Range(0.0F, 0.3F));
}

/// A long touch, which rests or wanders.
void Monkey::Scribble() {
    _player.Press(_whim.Value() < 0.6F ? TargetPixel() : AnyPixel());
    for (int strokes = _whim.Range(1, 5); strokes > 0; --strokes) {
        const Vec2 way = _whim.InsideUnitCircle() * Screen::Size().x;
        const float reach = _whim.Value();
        // Squaring the reach favours short strokes: a draw of 0.5 goes a quarter of the way. A
        // point off the screen is fine, as the player clamps the finger.
        _player.Glide(_player.Finger() + way * reach * reach, _whim.Range(0.0F, 0.3F));
        Idle(_whim.Range(0.0F, 0.5F));
    }
    _player.Release();
}

Vec2 Monkey::AnyPixel() {
    return Screen::Size() * Vec2{_whim.Value(), _whim.Value()};
}

Vec2 Monkey::TargetPixel() {
    // The lower its draw, the sooner a target is tried; often-pressed ones draw higher.
    std::multimap<float, const SceneObject*> targets;
    for (const Component* component : FindAll<Component>()) {
        if (dynamic_cast<const PressHandler*>(component) && component->IsEnabled()) {
            // Counts go by path, so they outlast a scene reload, and objects with the same path
            // share one. A target never pressed draws up to 1, one picked nine times up to 10, so
            // worn targets still get a turn.
            const auto presses = static_cast<float>(_presses[component->object.Path()]);
            targets.emplace(_whim.Value() * (1 + presses), &component->object);
        }
    }
    for (const auto& [draw, target] : targets) {
        // Targets that cannot be reached are passed over without being counted. No frame passes
        // between the search and this loop, so the plain pointers hold.
        if (const std::optional<Vec2> pixel = Use<PointerRouter>().FindTouchPoint(*target)) {
            ++_presses[target->Path()];
            _recent.insert(_recent.begin(), *pixel);
            // The newest spot is at the front, so trimming drops the oldest.
            _recent.resize(std::min(_recent.size(), RememberedTargets));
            return *pixel;
        }
    }
    return AnyPixel();
}

float Monkey::FrameLength() {
    const int roll = _whim.Range(0, 200);
    if (roll < 3) {
        // Of 200 rolls, 0 gives a frame of no length, and 1 and 2 give a long hitch.
        return roll == 0 ? 0 : _whim.Range(0.1F, 0.3F);
    }
    // A usual frame of 1/60 s varies between 1/120 and 1/40 s.
    return _usualFrame * _whim.Range(0.5F, 1.5F);
}

std::string PlayMonkeyGame(PlayerOptions options, float minutes) {
    Rng whim(options.game.seed.value_or(1));
    // Each is drawn all the same, so that a given option changes nothing else.
    const int variant = whim.Range(0, 3);
    const int look = whim.Range(0, 3);
    const Vec2Int screen = whim.Pick(Screens);
    // The cast relies on AdsHabit's values running from 0 without gaps.
    const auto ads = static_cast<AdsHabit>(whim.Range(0, 4));
    const PlayerOptions::Given& given = options.given;
    options.game.shorterLevels = given.shorterLevels ? options.game.shorterLevels : variant;
    options.game.sagaMap = given.sagaMap ? options.game.sagaMap : look;
    options.game.size = given.size ? options.game.size : screen;
    options.ads = given.ads ? options.ads : ads;
    Player player(options);
    if (whim.Value() < 0.75F) {
        EnterAdvancedGame(player);
    } else {
        player.Frame();
    }
    const int firstLevel = SaveManager::Instance()->LevelIndex();
    const Ledger& ledger = Use<Ledger>();

    Monkey monkey(player);
    for (float left = minutes * 60; left > 0;) {
        // The last stretch is cut to what is left, so `left` ends at exactly zero and the wait
        // below is then met at once.
        const float stretch = std::min(left, whim.Range(10.0F, 120.0F));
        monkey.Play(stretch);
        left -= stretch;
        const double handBack = player.Seconds() + whim.Range(0.0F, 30.0F);
        PlayUntil(player, "the monkey's next turn", [&] { return left <= 0 || player.Seconds() > handBack; });
    }
    // The win must take the level past where the monkey left it, so this is read after its last
    // turn.
    const int lastLevel = SaveManager::Instance()->LevelIndex();
    PlayUntil(
        player, "a win after the monkey", [=] { return SaveManager::Instance()->LevelIndex() > lastLevel; }, 900);
    // Put together before End, after which nothing of the game may be used.
    std::string line = fmt::format("variant {}  look {}  levels {:>2} to {:>2}  payments {:>3}  {:.0f} s in all",
                                   options.game.shorterLevels, options.game.sagaMap, firstLevel, lastLevel,
                                   ledger.Payments(), player.Seconds());
    player.End();
    return line;
}

void ForEachSeed(PlayerOptions options, const std::vector<std::uint64_t>& seeds,
                 const std::function<std::string(const PlayerOptions&)>& play) {
    // Kept apart because the options' folder is overwritten for each seed; building on that would
    // nest one seed's folder in another's.
    const std::filesystem::path folder = options.game.saveDir;
    int failures = 0;
    for (const std::uint64_t seed : seeds) {
        fmt::print("seed {:>4}  ", seed);
        // Shows the seed before a long game starts, and also if that game brings the process down.
        std::fflush(stdout);
        options.game.seed = seed;
        options.game.saveDir = folder.empty() ? folder : folder / fmt::format("seed-{}", seed);
        try {
            const std::filesystem::path& save = options.game.saveDir;
            if (std::error_code unknown; !folder.empty() && std::filesystem::exists(save, unknown) &&
                                         !std::filesystem::is_empty(save, unknown)) {
                // Thrown inside the try, so a used folder fails this seed alone and the others are
                // still played.
                throw PlaytestFailure(fmt::format("{} is not empty", options.game.saveDir.string()));
            }
            fmt::print("{}\n", play(options));
        } catch (const std::runtime_error& failure) {
            // PlaytestFailure is a runtime_error and lands here; an exception of another kind ends
            // the whole run.
            ++failures;
            fmt::print("FAILED: {}\n", failure.what());
        }
        std::fflush(stdout);
    }
    if (failures > 0) {
        throw PlaytestFailure(fmt::format("{} of {} games failed", failures, seeds.size()));
    }
}

std::uint64_t MonkeyGameSeed(std::uint64_t seed, int game) {
    if (game == 0) {
        return seed;
    }
    // A mix of the two, so that no other seed's games are among these.
    std::uint64_t mixed = seed + 0x9E37'79B9'7F4A'7C15 * static_cast<std::uint64_t>(game);
    // The arithmetic wraps at 64 bits, and each step can be undone, so different games of one seed
    // get different numbers.
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58'476D'1CE4'E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D0'49BB'1331'11EB;
    return mixed ^ (mixed >> 31);
}

void MonkeyCommand(const PlaytestArguments& arguments) {
    // Rounds up, and the games share the time evenly: 12 minutes make three games of 4. Zero
    // minutes make none, so the division below is never reached.
    const int games = static_cast<int>(std::ceil(arguments.minutes / MinutesPerGame));
    std::vector<std::uint64_t> seeds;
    for (int game = 0; game < games; ++game) {
        seeds.push_back(MonkeyGameSeed(arguments.player.game.seed.value_or(1), game));
    }
    PlayerOptions options = arguments.player;
    options.drawEvery = arguments.soakDrawEvery;
    ForEachSeed(options, seeds, [&](const PlayerOptions& game) {
        return PlayMonkeyGame(game, arguments.minutes / static_cast<float>(games));
    });
}

} // namespace bw
