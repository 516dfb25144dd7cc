/*
 * Plays level 6 once for each way a player may treat videos, then compares the publisher's history
 * with what that habit should leave behind. The level must be finished in every case.
 */
#include "core/ads/AdPlacement.h"
#include "engine/publisher/LocalPublisher.h"
#include "playtest/Campaign.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

class LevelEndPlayTest : public testing::TestWithParam<AdsHabit> {};

TEST_P(LevelEndPlayTest, ALevelWithEveryOfferIsWonAndLeftWhateverBecomesOfTheVideos) {
    const AdsHabit habit = GetParam();
    Player player({.ads = habit});
    EnterLevel(player, 6);
    // Playing one level yields one report, taken as the last.
    const LevelReport report = PlayCampaign(player, 1).back();
    EXPECT_GT(report.bullets, 0);
    EXPECT_GT(report.drive, 0);

    const LocalPublisher::History& history = LocalPublisher::Current().GetHistory();
    for (const std::string_view placement : {AdPlacement::DoubleGun, AdPlacement::PermanentCannon,
                                             AdPlacement::ButtonGate, AdPlacement::LevelEndResourceMultiply}) {
        // A closed video was requested but not watched to its end, so it counts as requested and
        // not as granted. Declining, or having no video to show, leaves both counts at 0.
        const bool isStarted = habit == AdsHabit::Accept || habit == AdsHabit::Close;
        EXPECT_EQ(std::ranges::count(history.requestedPlacements, placement), isStarted ? 1 : 0) << placement;
        EXPECT_EQ(std::ranges::count(history.grantedPlacements, placement), habit == AdsHabit::Accept ? 1 : 0)
            << placement;
    }
}

INSTANTIATE_TEST_SUITE_P(Habits, LevelEndPlayTest,
                         testing::Values(AdsHabit::Accept, AdsHabit::Decline, AdsHabit::Close, AdsHabit::Unavailable));

} // namespace
} // namespace bw
