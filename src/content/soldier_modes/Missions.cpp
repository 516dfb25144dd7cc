#include "content/soldier_modes/Missions.h"

#include "content/soldier_modes/scope/ScopedMissions.h"

namespace bw {

void InstallMissions() {
    // The scoped missions.
    InstallScopedMissions();

    // The hold-to-fire missions.

    // The missions with controls of their own.
}

} // namespace bw
