/*
 * Plays three soldiers on maps 0 to 2 with fair aiming, which must win at some cost in health. A
 * separate test leaves two of them idle on map 0, where they must lose.
 */
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class OwnControlMissionsTest : public testing::TestWithParam<std::tuple<SoldierType, int>> {};

TEST_P(OwnControlMissionsTest, FairAimingWinsWithSomeHealthLost) {
    const auto [type, map] = GetParam();
    Player player({});
    const MissionReport report = FinishMission(player, EnterMission(player, type, map));
    EXPECT_EQ(report.outcome, MissionReport::Outcome::Won);
    // Full health is 1, so a win without a scratch fails too: it would mean that the enemies pose
    // no threat.
    EXPECT_LT(report.healthLeft, 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, OwnControlMissionsTest,
                         testing::Combine(testing::Values(SoldierType::Commando, SoldierType::AntiAir,
                                                          SoldierType::SkyHunter),
                                          testing::Range(0, 3)));

// The commando is safe for as long as he stays in cover.
TEST(OwnControlMissionsIdleTest, AnIdleGunnerOrSkyHunterLosesEvenOnTheEasiestMap) {
    for (const SoldierType type : {SoldierType::AntiAir, SoldierType::SkyHunter}) {
        // Each soldier gets a new game, so the first loss cannot affect the second.
        Player player({});
        EXPECT_EQ(FinishMission(player, EnterMission(player, type, 0), true).outcome, MissionReport::Outcome::Lost);
    }
}

} // namespace

} // namespace bw
