/*
 * Checks which level is served, which soldier plays it and when soldiers unlock. The order in
 * LevelOrder is shared state that LevelManager reads, and the variant selects how its lists are
 * combined. LevelManagerTest swaps in short made-up lists so that whole sequences can be written
 * out. VariantTest leaves the order alone and plays through thirty levels of it.
 */
#include "core/levels/LevelManager.h"

#include "core/flow/GameManager.h"
#include "core/levels/LevelLoader.h"
#include "core/levels/LevelOrder.h"
#include "core/soldiers/DataTransferObject.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

#include <set>

namespace bw {
namespace {

using enum SoldierType;

// The lists have different lengths, so each wraps around at a different level and a mix-up shows
// in the served names.
class LevelManagerTest : public GameTest {
protected:
    LevelManagerTest() {
        order.tutorialLevelAddresses = {"t0", "t1"};
        order.longLevelAddresses = {"l0", "l1", "l2"};
        order.bonusLevelAddresses = {"b0", "b1"};
        order.onboardingAddresses = {"o0", "o1", "o2"};
        order.shortLevelAddresses = {"s0", "s1", "s2", "s3"};
        order.soldierLevelAddresses = {"m0", "m1", "m2"};
    }

    LevelOrder& order = Use<LevelOrder>();
    LevelManager& levels = *LevelManager::Instance();
};

TEST_F(LevelManagerTest, EachVariantServesItsOwnRunOfLevels) {
    const std::string longLevels = "t0 t1 l0 l1 l2 l0 l1 l2 l0 l1 ";
    // After the opening levels the lists repeat. Variant 1 plays a soldier level after every two
    // short ones, while variant 2 alternates them and begins with m1. The unknown variants -1 and
    // 3 get the long levels.
    for (const auto& [variant, expected] : std::map<int, std::string>{{-1, longLevels},
                                                                      {0, longLevels},
                                                                      {1, "o0 o1 o2 s0 s1 m0 s2 s3 m1 s0 "},
                                                                      {2, "o0 o1 o2 s0 m1 s1 m2 s2 m0 s3 "},
                                                                      {3, longLevels}}) {
        SetVariant(variant);
        std::string served;
        for (int level = 1; level <= 10; ++level) {
            served += levels.GetLevelAddress(level) + " ";
        }
        EXPECT_EQ(served, expected) << "variant " << variant;
        // The largest level number must still find an address, without an overflow on the way.
        EXPECT_FALSE(levels.GetLevelAddress(std::numeric_limits<int>::max()).empty());
    }
}

TEST_F(LevelManagerTest, ABonusLevelIsLoadedOnceAndMarkedAsOne) {
    std::vector<std::string> built;
    for (const char* address : {"b1", "l0"}) {
        Use<Scenes>().RegisterTemplate(address, [&built, address](SceneObject&) { built.emplace_back(address); });
    }
    SetLevel(3);
    // There are two bonus levels, so index 3 wraps to 3 % 2 = 1, which is b1. The choice is used
    // up by the first load, and the second gets the regular l0 of level 3.
    levels.OpenBonusLevel(3);
    for (const bool isBonus : {true, false}) {
        LoadLevel([](SceneObject& root) { root.Add<LevelLoader>(); });
        EXPECT_EQ(GameManager::Instance()->isBonusLevel, isBonus);
    }
    EXPECT_THAT(built, testing::ElementsAre("b1", "l0"));
}

TEST_F(LevelManagerTest, ASoldierUnlocksByItsFirstPlaceInTheOrder) {
    // The repeated names must not move an unlock, as only the first place of each soldier counts.
    // The Tank's level still depends on the variant, because soldier levels come at different
    // points.
    order.soldierPlayerOrders.fill({Sniper, Sniper, Tank, Sniper, Tank});
    for (const auto& [variant, tankLevel] : {std::pair{0, 3}, {1, 9}, {2, 5}}) {
        SetVariant(variant);
        EXPECT_EQ(SoldierOf(Sniper).unlockAt, 2);
        EXPECT_EQ(SoldierOf(Tank).unlockAt, tankLevel);
    }
}

TEST_F(LevelManagerTest, PastTheOrderAnySoldierMayPlay) {
    std::set<SoldierType> drawn;
    // With an even draw among nine soldiers, the chance that 200 draws miss one is about one in
    // two billion.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(levels.GetCurrentLevelSoldier(500));
    }
    EXPECT_EQ(drawn.size(), SoldierTypeCount);
}

// Takes the variant as its parameter and does not derive from LevelManagerTest, whose constructor
// would replace the level lists.
class VariantTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(VariantTest, AllNineUnlockAndNoMissionIsPlayedByALockedSoldier) {
    SetVariant(GetParam());
    const DataTransferObject& roster = *DataTransferObject::Instance();
    std::size_t unlocked = 0;
    for (int level = 2; level <= 30; ++level) {
        SetLevel(level);
        LoadLevel();
        // Picks the soldier for the loaded level, so it has to follow LoadLevel and come before
        // the check below.
        Save().SetNewLevelSoldier();
        // Short levels are left out, since they are not missions of one particular soldier.
        if (LevelManager::Instance()->GetLevelType(level) != LevelManager::LevelType::Short) {
            EXPECT_FALSE(SoldierOf(Save().LoadSelectedSoldiers().at(0)).IsLocked()) << "level " << level;
        }
        // The result panel's bar can celebrate only one soldier at a time.
        EXPECT_LE(roster.GetUnlockedSoldiers().size(), unlocked + 1) << "level " << level;
        unlocked = roster.GetUnlockedSoldiers().size();
    }
    EXPECT_EQ(unlocked, SoldierTypeCount);
    EXPECT_TRUE(std::ranges::is_sorted(roster.GetSoldiersUnlockLevel()));
    EXPECT_EQ(roster.GetSoldierByUnlockAt(2).soldierType, Sniper);
    EXPECT_THROW(roster.GetSoldierByUnlockAt(1), GameError);
}

INSTANTIATE_TEST_SUITE_P(AllVariants, VariantTest, testing::Values(0, 1, 2));

} // namespace

} // namespace bw
