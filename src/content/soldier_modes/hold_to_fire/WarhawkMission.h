#pragma once

namespace bw {

/// The gunship's mission. Its maps are seen from every side, and besides the keys of MapPlace.h and Patrols.h have:
///
///     [flight]
///     center = [0, 30, 100]       # of the level circle that the gunship flies
///     radius = 70
///
///     [rock_walls]
///     scenery = [...]             # behind its starting point; shown once it is under way
void InstallWarhawkMission();

} // namespace bw
