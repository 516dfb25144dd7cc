#pragma once

namespace bw {

/// Installs the Sniper, Tank and GiantKiller missions with their maps. Each has its post at the origin and some way
/// up, and its maps supply the ground under it: the sniper stands at y = 24, the tank at 8 and the giant killer at 12.
void InstallScopedMissions();

} // namespace bw
