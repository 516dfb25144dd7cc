#pragma once

namespace bw {

/// The mission of the automatic rifle. Besides the keys of MapPlace.h and Spawner.h its maps have:
///
///     [runners]
///     count = 14
///     seconds = 7                 # that each takes to reach the soldier
void InstallAutoRiflerMission();

} // namespace bw
