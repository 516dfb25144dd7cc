#pragma once

namespace bw {

/// Gives the commando his mission, his bullet and his maps.
void InstallCommandoMission();

} // namespace bw
