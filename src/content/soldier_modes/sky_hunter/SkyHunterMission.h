#pragma once

namespace bw {

/// Gives the sky hunter her mission, her bullet and her maps.
void InstallSkyHunterMission();

} // namespace bw
