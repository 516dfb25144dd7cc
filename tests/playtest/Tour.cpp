/*
 * Gathers the stops of the tour into one list and plays those that the command line asks for.
 * Every visit builds its own player from a copy of the options, so what one stop changes there
 * does not reach the next.
 */
#include "playtest/Tour.h"

#include "playtest/Campaign.h"
#include "playtest/Commands.h"
#include "playtest/LevelTour.h"
#include "playtest/LobbyTour.h"
#include "playtest/MissionTour.h"
#include "playtest/RewardTurns.h"
#include "playtest/SaveTour.h"
#include "playtest/TemporaryFolder.h"

namespace bw {
namespace {

constexpr int CampaignLevels = 4;

void PlayFirstLevels(Player& player) {
    PlayCampaign(player, CampaignLevels);
}

} // namespace

std::vector<TourStop> TourStops() {
    std::vector<TourStop> stops{
        {"lobby tutorials", TourLobbyTutorials},
        {"lobby", TourLobby},
        {"lobby of short levels", TourShortLevelLobby, 1},
        {"lobby with top strip", TourLobbyLook, 2, 1},
        {"lobby with table preview", TourLobbyLook, 0, 2},
        {"lobby with run preview", TourRunPreview, 1, 2},

        {"rewards", TourRewards},
        {"rewards of the bases", TourBases},

        {"campaign", PlayFirstLevels},
    };
    // Missions, levels and saves follow the stops above, and the tour runs in this order.
    std::ranges::move(MissionStops(), std::back_inserter(stops));
    std::ranges::move(LevelStops(), std::back_inserter(stops));
    std::ranges::move(SaveStops(), std::back_inserter(stops));
    return stops;
}

void Visit(const TourStop& stop, PlayerOptions options) {
    // Declared before the player, so that it is destroyed after him and the folder outlasts the
    // game that saves in it.
    const TemporaryFolder folder;
    options.game.saveDir = stop.keepsSave ? folder.Path() / "save" : "";
    options.game.shorterLevels = stop.variant;
    options.game.sagaMap = stop.sagaMap;
    options.ads = stop.ads;
    Player player(options);
    stop.visit(player);
    player.End();
}

void TourCommand(const PlaytestArguments& arguments) {
    for (const TourStop& stop : TourStops()) {
        // The argument is a prefix: "rewards" plays both "rewards" and "rewards of the bases".
        if (stop.name.starts_with(arguments.stops)) {
            fmt::print("{}\n", stop.name);
            // Flushed before the visit, so that the name is already out if the stop crashes or
            // hangs.
            std::fflush(stdout);
            Visit(stop, arguments.player);
        }
    }
}

} // namespace bw
