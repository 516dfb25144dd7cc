#pragma once

namespace bw {

class Player;

/// Looks at the game, and if this is its moment plays on for at least a frame and returns true; otherwise it returns
/// false at once. Each feature has its turns in a file of its own. What a turn must remember goes in a `Service`.
using Turn = bool (*)(Player& player);

/// Plays the first turn whose moment it is, or lets a frame pass.
void PlayTurn(Player& player);

} // namespace bw
