#pragma once

namespace bw {

/// Gives each soldier its mission and registers the maps. Broken map files throw DataError.
void InstallMissions();

} // namespace bw
