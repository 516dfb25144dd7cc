#include "content/soldier_modes/Missions.h"

namespace bw {

void InstallMissions() {
    // The scoped missions.

    // The hold-to-fire missions.

    // The missions with controls of their own.
}

} // namespace bw
