/*
 * Checks the merge table as a player uses it: lifting, placing and merging blocks, unlocking
 * areas, and what the save holds meanwhile. The tests prepare a save, build the board from it,
 * drag by screen pixels and compare the live board with the save file. SaveAreas counts the areas
 * of the loaded board, so it needs a LoadTable before it, and another one after it before its
 * states show on the board.
 */
#include "core/flow/GameEvents.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "merge/TableTest.h"
#include "merge/board/MergeInput.h"
#include "merge/board/TutorialEvents.h"
#include "merge/board/UnlockableArea.h"
#include "run/level_end/MergeTableLink.h"

namespace bw {
namespace {

class MergeBoardTest : public TableTest {
protected:
    /// A save of every area, these open, and `leftOut` not mentioned.
    static void SaveAreas(std::initializer_list<int> open, int leftOut = -1) {
        std::map<int, bool> areas;
        for (int area = 0; area < std::ssize(Board()._unlockAreas); ++area) {
            // The area left out gets no entry at all, which loading treats differently from a
            // saved false.
            if (area != leftOut) {
                areas.emplace(area, std::ranges::count(open, area) > 0);
            }
        }
        Use<SaveFile>().Save(MergeSaveSystem::UnlockableAreas, areas);
    }
    static std::map<int, bool> SavedAreas() {
        return Use<SaveFile>().Load<std::map<int, bool>>(MergeSaveSystem::UnlockableAreas);
    }
};

TEST_F(MergeBoardTest, ABlockFitsOnlyOnFreeCellsInsideTheGrid) {
    LoadTable();
    // Every area but 1 is saved as locked, so the cell at (1, 0) stays covered.
    SaveAreas({1});
    LoadTable({{{3, 1}, 1}});
    // The bar reaches from its anchor towards higher x: it fits at column 4 but not at 5, and from
    // (2, 1) it runs into the block on (3, 1).
    const Footprint& bar = BlockShapeData{BlockSpaheTypes::Level_3}.BlockDimension();
    const auto fits = [&](int x, int y) { return Board().IsPlaceable(*Board().GetPlaceableNode({x, y}), bar); };

    EXPECT_TRUE(fits(4, 0));
    EXPECT_FALSE(fits(5, 0)) << "over the edge";
    EXPECT_FALSE(fits(2, 1)) << "over a block";
    EXPECT_FALSE(fits(1, 0)) << "over a locked area";
}

TEST_F(MergeBoardTest, ACarriedBlockRidesAheadOfTheFingerAndLandsWhereItIs) {
    // Screens of 9:16, 9:20 and 3:4, because a pixel becomes a place on the table through the
    // camera. The table is loaded anew after each change, and the pixels are worked out after
    // that.
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(540, 1200), Vec2Int(720, 960)}) {
        Screen::SetSize(size);
        LoadTable({{{2, 0}, 4}});
        BulletButton* block = OnCell(2, 0);
        const MergeInput& input = *MergeInput::Instance();

        // The press is on (3, 1), which the level 4 block covers although its anchor is (2, 0).
        Carry(CellPixel(3, 1), CellPixel(3, 0));
        const Vec3 carried = block->transform.Position();
        EXPECT_THAT(carried, IsNear(input.WorldPos()));
        EXPECT_GT(carried.z, Board().GetPlaceableNode({3, 0})->transform.Position().z) << "ahead of the finger";

        Release();
        // Gives null if the block came to rest on something other than a cell, such as a slot.
        const auto* anchor = dynamic_cast<const PlacementNode*>(BlockMovement::Of(*block).Place());
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(OnCell(anchor->Coordinates.x, anchor->Coordinates.y), block);
        const Vec3 cell = anchor->transform.Position();
        // Compared in x and z only, so the height at which the block was carried does not count.
        EXPECT_LT(glm::distance(Vec2(cell.x, cell.z), Vec2(carried.x, carried.z)), Board()._nodeOffset / 2)
            << "on the cell that was under it";
    }
}

TEST_F(MergeBoardTest, APressInABlocksHollowLiftsItsNeighbour) {
    LoadTable({{{2, 0}, 4}, {{2, 1}, 1}});
    // The level 4 block anchored at (2, 0) leaves (2, 1) free, so another block can lie there and
    // must be the one that is lifted.
    Drag(CellPixel(2, 1), SlotPixel(2));
    EXPECT_EQ(LevelIn(2), 1);
    // The total is now that of the level 4 block alone: a block in a slot is not counted.
    EXPECT_EQ(Board().GetTotalCountInTable(), OnCell(2, 0)->ButtonValue);
}

TEST_F(MergeBoardTest, TheGhostShowsWhereAndWhetherTheBlockLands) {
    LoadTable({{{2, 0}, 2}});
    const BlockMovement& block = BlockMovement::Of(*OnCell(2, 0));
    const MeshRenderer& ghost = *block._ghostMeshRenderer;

    // A few pixels off the middle of the cell, to show that the ghost snaps to the cell and does
    // not follow the finger.
    Carry(CellPixel(2, 0), CellPixel(3, 2) + Vec2(9, -7));
    EXPECT_EQ(ghost.material, block._placeableMat);
    const Vec3 cell = Board().GetPlaceableNode({3, 2})->transform.Position();
    EXPECT_THAT(ghost.transform.Position(), IsNear(Vec3(cell.x, block._ghostOffsetY, cell.z)));

    Touch(Pointer::Action::Move, CellPixel(0, 5));
    EXPECT_EQ(ghost.material, block._movingMat);
    // Cell (4, 2) itself is free of locked areas, so it is the rest of the block that finds no
    // room here.
    Touch(Pointer::Action::Move, CellPixel(4, 2));
    EXPECT_EQ(ghost.material, block._forbiddenMat);

    // Dropped on a forbidden place, the block goes back to the cell it was lifted from.
    Release();
    EXPECT_EQ(OnCell(2, 0), block._bulletButton);
    EXPECT_FALSE(ghost.object.ActiveSelf());
}

TEST_F(MergeBoardTest, OnlyEqualBlocksBelowTheTopLevelMerge) {
    LoadTable({{{2, 0}, 2}}, {{0, 3}, {1, 2}, {2, 11}, {3, 11}});
    // Both events write into one list, so their order is checked as well.
    std::vector<int> announced;
    TutorialEvents::OnUpgraded.Subscribe(&owner, [&](BulletButton& made) { announced.push_back(made.Level); });
    Board().OnMerge.Subscribe(&owner, [&](int level) { announced.push_back(level); });

    // Two refusals: level 2 on level 3 is unequal, and 11 on 11 is equal but already at the top.
    Drag(CellPixel(2, 0), SlotPixel(0));
    Drag(SlotPixel(2), SlotPixel(3));
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_THAT(Board().GetAllButtons(), testing::SizeIs(5));

    Drag(CellPixel(2, 0), SlotPixel(1));
    // First the level of the block that was made, 3, then the level of the two that were merged,
    // 2.
    EXPECT_THAT(announced, ElementsAre(3, 2));
    // Five blocks have become four. Saving in each frame shows that a save during the merge
    // neither loses a block nor counts one twice.
    ExpectEverySaveToHold({3, 3, 11, 11}, 0.1F);
}

TEST_F(MergeBoardTest, TheBoardComesBackAsSavedEvenAfterItWasHidden) {
    LoadTable({{{2, 1}, 8}}, {{3, 5}});
    Drag(SlotPixel(3), SlotPixel(1));
    Inventory() = {3, 5, 2};
    GameEvents::OnBulletSpawnEnd();
    // Long enough for the board to be hidden, so the save below is made from a hidden board.
    RunSeconds(4.1F);
    EXPECT_FALSE(Board().object.ActiveSelf());
    EXPECT_NE(MergeTableLink::Instance()->GetCurrentBuyButtonSprite(), nullptr);

    Save().SaveGame();
    EXPECT_THAT(SavedInventory(), ElementsAre(2, 5, 3));
    Reload();
    // Saved under its anchor (2, 1), the level 8 block also covers (3, 2), so this checks that its
    // whole shape is back.
    EXPECT_EQ(OnCell(3, 2)->Level, 8);
    EXPECT_EQ(LevelIn(1), 5);
    EXPECT_THAT(Inventory(), ElementsAre(3, 5, 2));
}

TEST_F(MergeBoardTest, ABlockInTheHandIsSavedWhereItWasLifted) {
    LoadTable({{{2, 0}, 3}}, {{1, 5}});
    for (const Vec2& from : {CellPixel(2, 0), SlotPixel(1)}) {
        Carry(from, CellPixel(0, 5));
        // Emptied while the block is in the hand, so what is read below can only come from the
        // save made next.
        Use<SaveFile>().DeleteAll();
        SaveSystemEvents::MergeSavableAction();
        EXPECT_EQ(SavedCells(), (CellLevels{{{2, 0}, 3}}));
        EXPECT_EQ(SavedSlots(), (SlotLevels{{1, 5}}));
        // The drop over (0, 5) sends the block back, so the second round starts from the same
        // board.
        Release();
    }
}

TEST_F(MergeBoardTest, ALevelWithoutATableWritesOnlyTheInventory) {
    LoadTable({{{2, 0}, 3}});
    // This level has the save system but no table. Saving here must not take that for an empty
    // table and wipe the cells saved before.
    LoadLevel([](SceneObject& root) { root.Add<MergeSaveSystem>(); });
    MergeTableLink::OnBlockWon(4);
    EXPECT_THAT(SavedInventory(), ElementsAre(4)) << "saved with the video that won it";
    Save().SaveGame();
    EXPECT_EQ(SavedCells(), (CellLevels{{{2, 0}, 3}}));
    EXPECT_THAT(SavedInventory(), ElementsAre(4));
}

TEST_F(MergeBoardTest, ADamagedSaveLosesNoBlock) {
    LoadTable();
    SaveAreas({});
    // All areas are locked first, then an entry is added for an area 40, which the board does not
    // have.
    Use<SaveFile>().Save(MergeSaveSystem::UnlockableAreas, [] {
        std::map<int, bool> areas = SavedAreas();
        areas.emplace(40, true);
        return areas;
    }());
    Use<SaveFile>().Save(MergeSaveSystem::InventoryButtonDataKey, std::vector{70});
    // The level 3 bar from (2, 0) covers (3, 0), so the level 2 block has no room there. (0, 0) is
    // under a locked area, (-1, 9) is off the grid, and (6, 5) cannot take its block either. Slots
    // 0 and 1 hold levels out of range, and slot 17 does not exist.
    LoadTable({{{2, 0}, 3}, {{3, 0}, 2}, {{0, 0}, 4}, {{-1, 9}, 5}, {{6, 5}, 6}}, {{0, 99}, {1, -3}, {17, 7}});

    EXPECT_EQ(OnCell(3, 0)->Level, 3);
    // Levels are clamped to 1 to 11: 99 becomes 11 here, and -3 becomes 1 in the next slot.
    EXPECT_EQ(LevelIn(0), 11);
    EXPECT_EQ(LevelIn(1), 1);
    // The saved 70 becomes 11, and the five blocks without a place of their own, 2, 4, 5, 6 and 7,
    // join it.
    EXPECT_THAT(Inventory(), UnorderedElementsAre(11, 2, 4, 5, 6, 7));
    // One for each bad entry: area 40, inventory level 70, four cells and three slots.
    EXPECT_THAT(log.warnings, testing::SizeIs(9));
    // The locked area itself occupies this cell, which is why the level 4 block had to give way.
    EXPECT_TRUE(OnCell(0, 0)->object.Get<UnlockableArea>());
    ExpectEverySaveToHold({3, 11, 1, 11, 2, 4, 5, 6, 7}, 0.1F);
}

TEST_F(MergeBoardTest, AnAreaIsSavedWithItsPaymentAndTurnsItsNeighbourToAVideo) {
    LoadTable();
    const int price = Board()._unlockAreas[4]->_unlockCost;
    // One short of the price: the tap must reach the area but buy nothing.
    Resources().IncreaseMoney(price - 1);
    ASSERT_TRUE(Tap(*Board()._unlockAreas[4]));
    EXPECT_FALSE(Board()._unlockAreas[4]->IsUnlocked);

    // With the price - 1 from before this makes twice the price. After the first tap there is
    // enough left for a second purchase, yet the second tap must not charge again, so exactly one
    // price remains.
    Resources().IncreaseMoney(price + 1);
    Tap(*Board()._unlockAreas[4]);
    Tap(*Board()._unlockAreas[4]);
    Reload();
    EXPECT_EQ(Resources().TotalMoney(), price);
    EXPECT_EQ(OnCell(2, 3), nullptr);

    Tap(*Board()._unlockAreas[5]);
    WatchVideo();
    EXPECT_NE(OnCell(5, 4), nullptr);
    // Right after the video the cover still lies on its cell; it takes a moment to go.
    RunSeconds(1.3F);
    EXPECT_EQ(OnCell(5, 4), nullptr);
    // Area 4 was bought with money, so the only placement granted is the one for area 5.
    EXPECT_THAT(publisher.GetHistory().grantedPlacements, ElementsAre("09_MergeUnlockArea"));
}

TEST_F(MergeBoardTest, AnAreaThatTheSaveLeavesOutCoversNothingAndIsSavedUnderItsOwnKey) {
    LoadTable();
    SaveAreas({}, 5);
    // Cell (5, 4) belongs to area 5, so a cover laid there as usual would leave this block no
    // room.
    LoadTable({{{5, 4}, 1}});
    UnlockableArea& area = *Board()._unlockAreas[5];
    EXPECT_EQ(OnCell(5, 4)->Level, 1) << "the block stays where it was saved";
    EXPECT_EQ(OnCell(6, 5), nullptr);
    EXPECT_FALSE(area.IsUnlocked);
    // Still locked and visible, so it can be bought although it covers no cell.
    EXPECT_TRUE(area.object.ActiveInHierarchy());

    // Paid for, it stays open: it is saved as itself, not as area 0.
    Resources().IncreaseMoney(area._unlockCost);
    ASSERT_TRUE(Tap(area));
    EXPECT_EQ(SavedAreas().at(5), true);
    EXPECT_EQ(SavedAreas().at(0), false);
    Reload();
    EXPECT_TRUE(Board()._unlockAreas[5]->IsUnlocked);
    EXPECT_EQ(OnCell(6, 5), nullptr);
    EXPECT_EQ(OnCell(5, 4)->Level, 1);
}

} // namespace

} // namespace bw
