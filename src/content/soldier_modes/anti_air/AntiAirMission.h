#pragma once

namespace bw {

/// Gives the anti-air gunner his mission and his maps.
void InstallAntiAirMission();

} // namespace bw
