/*
 * Checks, by taps and drags on a loaded merge table, how blocks are bought, raised to a higher
 * level and taken out of the inventory. The fixture fixes the two balance values behind the buy
 * level. Each test writes its resources, buy count or inventory to the save before loading the
 * table where it needs them.
 */
#include "core/data/GameBalance.h"
#include "merge/TableTest.h"
#include "merge/buying/MergeBulletMonitorView.h"
#include "merge/buying/MergeInventory.h"

namespace bw {
namespace {

class MergeBuyingTest : public TableTest {
protected:
    MergeBuyingTest() {
        Use<GameBalance>().ButtonUpgradeThreshold = 10;
        Use<GameBalance>().MaximumButtonUpgradeLevel = 5;
    }

    static void SetBuyCount(int count) { Use<SaveFile>().Save(MergeSaveSystem::ButtonBuyCountDataKey, count); }
};

TEST_F(MergeBuyingTest, TheBuyLevelRisesWithTheCountUpToItsLimit) {
    LoadTable();
    // With a threshold of 10 a count of 9 stays on level 1, 10 gives 2 and 40 reaches the cap of
    // 5; the largest int must stay there too.
    for (const auto& [count, level] : {std::pair(9, 1), {10, 2}, {40, 5}, {std::numeric_limits<int>::max(), 5}}) {
        MergeSaveSystem::Instance()->ButtonBuyCount = count;
        EXPECT_EQ(Board().CalculateButtonBuyLevel(), level);
    }
}

TEST_F(MergeBuyingTest, APurchaseNeedsAButtonAndAFreeSlot) {
    Save().SaveButtonResource(2);
    SetBuyCount(12);
    // Only slot 1 is free, so the second tap must change nothing: one button remains and the count
    // goes from 12 to 13, shown as "3/10".
    LoadTable({}, {{0, 5}, {2, 6}, {3, 7}});

    Tap(*Buttons()._buyButton);
    Tap(*Buttons()._buyButton);
    EXPECT_EQ(LevelIn(1), 2);
    EXPECT_EQ(Buttons()._buttonCost->GetText(), "x1");
    EXPECT_EQ(Buttons()._upgradeText->GetText(), "3/10");

    Drag(SlotPixel(1), CellPixel(3, 1));
    Tap(*Buttons()._buyButton);
    EXPECT_FALSE(Buttons()._buyButton->object.ActiveSelf());
    EXPECT_TRUE(Buttons()._buttonBundleOfferButton->ActiveSelf());
}

TEST_F(MergeBuyingTest, TheSweepRaisesLowBlocksIntoTheInventoryWithoutASaveMissingAny) {
    Save().SaveButtonResource(1);
    SetBuyCount(19);
    Use<SaveFile>().Save(MergeSaveSystem::InventoryButtonDataKey, std::vector{4, 2});
    // The twentieth purchase makes level 3 the lowest. The inventory's 2 rises at once; the bought
    // block and the grid's 2 join it as 3s, while the 3 on (2, 1) stays.
    LoadTable({{{2, 0}, 2}, {{2, 1}, 3}});

    Tap(*Buttons()._buyButton);
    EXPECT_THAT(Inventory(), ElementsAre(3, 4));
    EXPECT_FALSE(Tap(*Buttons()._playButton));
    ExpectEverySaveToHold({3, 4, 3, 3, 3}, 3);

    EXPECT_THAT(Inventory(), ElementsAre(3, 4, 3, 3));
    EXPECT_EQ(FindFirst<MergeBulletMonitorView>()->_totalMergeButtonsText->GetText(),
              "+" + std::to_string(OnCell(2, 1)->ButtonValue));
    EXPECT_TRUE(Tap(*Buttons()._playButton));
}

TEST_F(MergeBuyingTest, TheInventoryGivesItsTopBlockWhileASlotIsFree) {
    // The front of the saved list is the top: 2 and 5 fill slots 2 and 3, and the third tap finds
    // no room.
    Use<SaveFile>().Save(MergeSaveSystem::InventoryButtonDataKey, std::vector{2, 5, 3});
    LoadTable({}, {{0, 7}, {1, 8}});
    const MergeInventory& inventory = Board().object.Require<MergeInventory>();
    for (int tap = 0; tap < 3; ++tap) {
        Tap(*inventory._inventoryButton);
    }
    EXPECT_EQ(SavedSlots(), (SlotLevels{{0, 7}, {1, 8}, {2, 2}, {3, 5}}));
    EXPECT_THAT(SavedInventory(), ElementsAre(3));

    Drag(SlotPixel(2), CellPixel(3, 1));
    Tap(*inventory._inventoryButton);
    EXPECT_FALSE(inventory._inventoryButton->object.ActiveSelf());
}

} // namespace

} // namespace bw
