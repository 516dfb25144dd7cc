/*
 * Plays a single run of the requested level, prints one line of figures about it and ends the
 * player; a run that leaves no bullets is printed as lost.
 */
#include "playtest/Commands.h"
#include "playtest/RunTurns.h"
#include "playtest/Scenario.h"

namespace bw {

void RunCommand(const PlaytestArguments& arguments) {
    Player player(arguments.player);
    EnterLevel(player, arguments.level);
    const RunReport run = PlayRun(player, arguments.isIdle);
    fmt::print("level {:>2}  {:<4}  {:>2.0f} s  started with {:>3}  bullets left {:>4}  columns {:>2}\n",
               arguments.level, run.bulletsLeft > 0 ? "ran" : "lost", run.seconds, run.startBullets, run.bulletsLeft,
               run.columns);
    player.End();
}

} // namespace bw
