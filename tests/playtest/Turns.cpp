#include "playtest/Turns.h"

#include "playtest/Player.h"

namespace bw {
namespace {

/// Whatever can cover something else comes before it.
const std::vector<Turn> TurnsByPriority{
    // Popups and panels of a level.

    // Missions.

    // The level end.

    // The table.

    // The run.

    // Rewards in the lobby.

    // The lobby.
};

} // namespace

void PlayTurn(Player& player) {
    if (std::ranges::none_of(TurnsByPriority, [&player](Turn turn) { return turn(player); })) {
        player.Frame();
    }
}

} // namespace bw
