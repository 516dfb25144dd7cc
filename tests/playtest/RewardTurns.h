#pragma once

namespace bw {

class Player;

/// Sits through an open chest, answers the doubling and goes on.
bool WatchChest(Player& player);
/// While the base's screen is up: spends all stars, and leaves it if it came as a popup.
bool SpendStars(Player& player);
/// Plays or declines the bonus level whose popup is open.
bool AnswerBonusEvent(Player& player);
/// Once per visit each: claims the gifts, spins the wheel, shops, and opens a bonus level not yet won.
bool CollectRewards(Player& player);

void TourRewards(Player& player);
void TourBases(Player& player);

} // namespace bw
