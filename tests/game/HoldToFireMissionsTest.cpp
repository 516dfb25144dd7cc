/*
 * Plays each hold-to-fire soldier on maps 0 to 2, once aiming and once idle, which makes 18
 * missions, each with its own player.
 */
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class HoldToFireMissionsTest : public testing::TestWithParam<std::tuple<SoldierType, int, bool>> {};

TEST_P(HoldToFireMissionsTest, FairAimingWinsInGoodTimeAndIdlingLoses) {
    const auto [type, map, isIdle] = GetParam();
    Player player({});
    const MissionReport report = FinishMission(player, EnterMission(player, type, map), isIdle);
    EXPECT_EQ(report.outcome, isIdle ? MissionReport::Outcome::Lost : MissionReport::Outcome::Won);
    // Both bounds are exclusive. An idle mission passes here whatever its length, since only a
    // fair win has to fit the time.
    EXPECT_TRUE(isIdle || (report.seconds > 15 && report.seconds < 40)) << Describe(report);
}

INSTANTIATE_TEST_SUITE_P(Maps, HoldToFireMissionsTest,
                         testing::Combine(testing::Values(SoldierType::AutoRifler, SoldierType::ShotgunShooter,
                                                          SoldierType::WarHawk),
                                          testing::Range(0, 3), testing::Bool()));

} // namespace

} // namespace bw
