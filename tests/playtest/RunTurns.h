#pragma once

namespace bw {

class Player;

/// Answers the income offer at the start of a run.
bool IncomeTurn(Player& player);
/// Steers the running formation for a frame: through the better gates, past what hurts and over what pays.
bool SteerTurn(Player& player);

struct RunReport {
    int startBullets = 0;
    /// 0 when the level was lost.
    int bulletsLeft = 0;
    int columns = 0;
    /// Spent running, without the table and the missions.
    double seconds = 0;
};

/// Plays the level that has just been entered up to its finish, to the soldier gate that ends it, or to its loss.
RunReport PlayRun(Player& player, bool isIdle = false);

} // namespace bw
