/*
 * Calls the installers of the soldier missions one after another.
 */
#include "content/soldier_modes/Missions.h"

#include "content/soldier_modes/anti_air/AntiAirMission.h"
#include "content/soldier_modes/commando/CommandoMission.h"
#include "content/soldier_modes/hold_to_fire/AutoRiflerMission.h"
#include "content/soldier_modes/hold_to_fire/ShotgunMission.h"
#include "content/soldier_modes/hold_to_fire/WarhawkMission.h"
#include "content/soldier_modes/scope/ScopedMissions.h"
#include "content/soldier_modes/sky_hunter/SkyHunterMission.h"

namespace bw {

// Nothing is caught here, so when an installer throws, those before it have already run and those
// after it do not run at all.
void InstallMissions() {
    InstallScopedMissions();
    InstallAutoRiflerMission();
    InstallShotgunMission();
    InstallWarhawkMission();
    InstallCommandoMission();
    InstallAntiAirMission();
    InstallSkyHunterMission();
}

} // namespace bw
