#pragma once

namespace bw {

class Player;

/// Watches the loading, and tries each of the video buttons once if the player takes videos.
bool TakeLevelEndVideos(Player& player);
/// Steers the gun through the gate that looks best, round obstacles, and down one lane of platforms.
bool DriveGun(Player& player);
bool ClaimChest(Player& player);

} // namespace bw
