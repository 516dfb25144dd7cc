#pragma once

namespace bw {

/// Gives the commando his mission, his bullet and his maps.
void InstallCommando();

} // namespace bw
