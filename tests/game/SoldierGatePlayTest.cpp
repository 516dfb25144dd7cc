/*
 * Plays level 3 with a Sniper mission in the level variants 0 to 2, accepting ads until the loot
 * is granted, and checks where the game and the saved level stand then. A second test goes through
 * the level data and checks which levels name a bonus soldier.
 */
#include "content/soldier_modes/framework/SoldierGate.h"
#include "core/ads/AdPlacement.h"
#include "core/flow/GameManager.h"
#include "core/levels/LevelOrder.h"
#include "core/save/SaveManager.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/storage/DataNode.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

class SoldierGatePlayTest : public testing::TestWithParam<int> {};

TEST_P(SoldierGatePlayTest, TheFingerTakesBothOffersAroundAMission) {
    // In variant 0 the run continues after the mission, so the level is not won yet and the index
    // stays at 3. In variants 1 and 2 the level ends there and the index moves on to 4.
    const bool runGoesOn = GetParam() == 0;
    PlayerOptions options{.ads = AdsHabit::Accept};
    options.game.shorterLevels = GetParam();
    Player player(options);
    player.Frame();
    SaveManager::Instance()->SaveSoldierLevel(SoldierType::Sniper, 2);
    EnterLevel(player, 3, SoldierType::Sniper);

    // Refers to the live history, so the condition below sees placements granted later.
    const auto& granted = LocalPublisher::Current().GetHistory().grantedPlacements;
    PlayUntil(player, "the loot", [&] { return !granted.empty() && granted.back() == AdPlacement::MidLevelLoot; });
    // Gives the game time to act on the grant before its state is read.
    player.Wait(0.2F);
    EXPECT_THAT(granted, testing::Contains(AdPlacement::WeaponOfferPopup));
    EXPECT_EQ(GameManager::Instance()->gameState, runGoesOn ? GameState::Runner : GameState::LevelEnd);
    EXPECT_EQ(SaveManager::Instance()->LevelIndex(), runGoesOn ? 3 : 4);
}

INSTANTIATE_TEST_SUITE_P(Variants, SoldierGatePlayTest, testing::Values(0, 1, 2));

TEST(SoldierGateDataTest, BonusLevelsAndNoOthersNameTheirSoldier) {
    World world;
    LevelOrder& order = Use<LevelOrder>();
    for (const auto* addresses : order.AddressLists()) {
        for (const std::string& address : *addresses) {
            const auto gate = ReadSoldierGate(LoadData(address));
            // Compares two truths: whether the level names a bonus soldier, and whether it comes
            // from the bonus list, told by the list's address. A level without a gate counts as
            // naming none.
            EXPECT_EQ(gate && gate->bonusSoldier, addresses == &order.bonusLevelAddresses) << address;
        }
    }
}

} // namespace
} // namespace bw
