/*
 * Plays one mission of the chosen soldier and map from start to end, photographs it and prints the
 * report.
 */
#include "core/flow/GameManager.h"
#include "playtest/Commands.h"
#include "playtest/MissionPhotographer.h"
#include "playtest/MissionTurns.h"
#include "playtest/Scenario.h"

namespace bw {

void MissionCommand(const PlaytestArguments& arguments) {
    // The name's position becomes the enum value, so SoldierTypeNames must keep the order of
    // SoldierType.
    const auto type =
        static_cast<SoldierType>(std::ranges::find(SoldierTypeNames, arguments.soldier) - SoldierTypeNames.begin());
    Player player(arguments.player);
    {
        SoldierModeController& mission = EnterMission(player, type, arguments.map);
        const MissionPhotographer photographer(player, mission, MapShotName(type, arguments.map));
        const MissionReport report = FinishMission(player, mission, arguments.isIdle);
        fmt::print("{} map {}: {}\n", arguments.soldier, arguments.map, Describe(report));
        // An idle player is not expected to win.
        if (!arguments.isIdle && report.outcome != MissionReport::Outcome::Won) {
            player.Fail("the mission was not won");
        }
        // An undecided mission has not ended, so there is no way out to wait for.
        if (report.outcome != MissionReport::Outcome::Undecided) {
            PlayUntil(player, "the way out of the gate",
                      [] { return GameManager::Instance()->gameState != GameState::SoldierMod; });
        }
    }
    player.End();
}

} // namespace bw
