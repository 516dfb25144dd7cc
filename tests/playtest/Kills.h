#pragma once

#include "playtest/Player.h"

namespace bw {

struct KillReport {
    /// The level that the campaign got to.
    int level = 1;
    /// Those that the ledger audited, over all processes.
    int payments = 0;
    /// The kills that struck between the end of a frame's play and the end of its commit.
    int killsInCommit = 0;
};

/// Plays a campaign on the save in the options' folder in a child process, which SIGKILL strikes at a random moment,
/// often within microseconds of a payment; then again from what is left, `times` over. After each kill the save must
/// hold exactly what the last frame committed, or what the frame under way was about to, and a `Ledger` has passed
/// both. Throws `PlaytestFailure`. No world may exist.
KillReport KillCampaign(PlayerOptions options, int times);

} // namespace bw
