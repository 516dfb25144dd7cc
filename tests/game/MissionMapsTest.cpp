/*
 * Plays every soldier type on each of its maps twice, once aiming and once idle, and checks the
 * outcome, the time taken and the health left. Both tests go through Play, which starts a new game
 * for each mission.
 */
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bw {
namespace {

using Outcome = MissionReport::Outcome;

// Maps are numbered from 0, so the suite below covers 0, 1 and 2 for each soldier.
constexpr int MapsPerSoldier = 3;

/// Every map of every soldier, played with the finger through a real gate.
class MissionMapsTest : public testing::TestWithParam<std::tuple<SoldierType, int>> {
protected:
    static SoldierType Type() { return std::get<SoldierType>(GetParam()); }

    static MissionReport Play(bool isIdle) {
        Player player({});
        return FinishMission(player, EnterMission(player, Type(), std::get<int>(GetParam())), isIdle);
    }
};

TEST_P(MissionMapsTest, FairAimingWinsInGoodTime) {
    const MissionReport report = Play(false);
    EXPECT_EQ(report.outcome, Outcome::Won) << Describe(report);
    EXPECT_THAT(report.seconds, testing::AllOf(testing::Ge(15), testing::Le(40)));
}

TEST_P(MissionMapsTest, IdlingLosesWhereverEnemiesCanReach) {
    // Giants never fight back, and the commando only leaves his cover to shoot.
    const bool isOutOfReach = Type() == SoldierType::GiantKiller || Type() == SoldierType::Commando;
    const MissionReport report = Play(true);
    // Where no enemy can reach the soldier, idling ends in neither a win nor a loss and leaves the
    // health at its full 1.
    EXPECT_EQ(report.outcome, isOutOfReach ? Outcome::Undecided : Outcome::Lost) << Describe(report);
    EXPECT_EQ(report.healthLeft, isOutOfReach ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(All, MissionMapsTest,
                         testing::Combine(testing::ValuesIn(AllSoldierTypes), testing::Range(0, MapsPerSoldier)),
                         [](const auto& test) {
                             // Names each case by soldier and map number, which keeps the names
                             // unique.
                             return fmt::format("{}{}", ToString(std::get<0>(test.param)), std::get<1>(test.param));
                         });

} // namespace
} // namespace bw
