#pragma once

namespace bw {

/// The shotgun's mission. Its maps put one enemy on each of the spawner's points, in order, and besides the keys of
/// MapPlace.h and Spawner.h they have:
///
///     [enemies]
///     kind = "trooper"            # or "brute", whose head and free arm come off, or "shielded_brute"
///     damage = 6                  # of each hit
///     delay = 1.5                 # seconds between shots
///     hit_chance = 0.5
void InstallShotgunMission();

} // namespace bw
