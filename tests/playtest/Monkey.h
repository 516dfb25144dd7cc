#pragma once

#include "playtest/Player.h"

#include <map>

namespace bw {

/// Taps, holds and drags at random with a player's finger, in frames of uneven length. It favours whatever it has
/// pressed least, which takes it to every screen, and now and then it meddles with the clock, the window and the
/// videos.
class Monkey {
public:
    explicit Monkey(Player& player) : _player(player), _whim(player.Whim()) {}

    /// Leaves the game wherever it has got to, with the finger up and no panel open that has a close button.
    void Play(float seconds);

private:
    void ClosePanels();
    void Act();
    void Meddle();
    void Idle(float seconds);
    void Tap(Vec2 pixel);
    void Scribble();
    Vec2 AnyPixel();
    /// Where something that answers a press can be reached; any pixel if there is nothing.
    Vec2 TargetPixel();
    float FrameLength();

    Player& _player;
    Rng& _whim;
    /// By the path of the object.
    std::map<std::string, int> _presses;
    /// Where targets were lately, to press again whatever has become of them.
    std::vector<Vec2> _recent;
    float _usualFrame = Player::FrameSeconds;
};

/// One game, with the save, and the variant, look, screen and way with videos that `options` do not give, picked by
/// its seed: the monkey has `minutes` in it, in stretches between which the scripted player plays on, and in the end
/// that player must win a level. A `Ledger` audits it all. Returns a line about the game; throws `PlaytestFailure`.
std::string PlayMonkeyGame(PlayerOptions options, float minutes);

/// Calls `play` with each seed and an empty save of its own, in a folder named for the seed under the options' folder,
/// and prints what it returns or throws. Throws in the end if any did.
void ForEachSeed(PlayerOptions options, const std::vector<std::uint64_t>& seeds,
                 const std::function<std::string(const PlayerOptions&)>& play);

/// The seed of game `game` of the monkey's run with `seed`: the first is the seed itself, so that a game can be played
/// again alone, and no two runs share any other.
std::uint64_t MonkeyGameSeed(std::uint64_t seed, int game);

} // namespace bw
