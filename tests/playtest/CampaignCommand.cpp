/*
 * Plays a campaign of the requested length and prints each attempt when it ends, flushed so that
 * progress shows at once.
 */
#include "playtest/Campaign.h"
#include "playtest/Commands.h"

namespace bw {

void CampaignCommand(const PlaytestArguments& arguments) {
    Player player(arguments.player);
    PlayCampaign(player, arguments.levels, [](const LevelReport& report) {
        fmt::print("{}\n", Describe(report));
        std::fflush(stdout);
    });
    player.End();
}

} // namespace bw
