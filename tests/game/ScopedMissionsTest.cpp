/*
 * Plays missions for three soldier types on maps 0 to 2, each with a new player, and compares the
 * outcome of aiming with that of idling.
 */
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

class ScopedMissionsTest : public testing::TestWithParam<std::tuple<SoldierType, int>> {
protected:
    static MissionReport Play(bool isIdle) {
        const auto [type, map] = GetParam();
        Player player({});
        return FinishMission(player, EnterMission(player, type, map), isIdle);
    }
};

TEST_P(ScopedMissionsTest, FairAimingWinsAndIdlingLosesWhereEnemiesShoot) {
    EXPECT_EQ(Play(false).outcome, MissionReport::Outcome::Won);
    // For the GiantKiller only the win is checked; its idle mission is not played at all.
    if (std::get<SoldierType>(GetParam()) != SoldierType::GiantKiller) {
        EXPECT_EQ(Play(true).outcome, MissionReport::Outcome::Lost);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, ScopedMissionsTest,
                         testing::Combine(testing::Values(SoldierType::Sniper, SoldierType::Tank,
                                                          SoldierType::GiantKiller),
                                          testing::Range(0, 3)),
                         [](const auto& test) {
                             // Builds the case name from soldier and map. gtest wants these names
                             // unique and made of letters, digits and underscores, so the two are
                             // joined without a separator.
                             return std::string(ToString(std::get<0>(test.param))) +
                                    std::to_string(std::get<1>(test.param));
                         });

} // namespace
} // namespace bw
