/*
 * Checks how the blocks on the merge table become bullets in the snake formation once play is
 * tapped. The tests compare the formation's total with the start bullets plus the table's count,
 * and split off the ghosts, which count without being real bullets. A run counts as started when
 * the spawn end event has fired.
 */
#include "merge/conveyor/BulletSpawner.h"
#include "core/flow/GameEvents.h"
#include "merge/TableTest.h"
#include "run/formation/SnakeController.h"
#include "run/level_end/PopUpOffer.h"

namespace bw {
namespace {

class BulletSpawnerTest : public TableTest {
protected:
    void RunUntilTheRunStarts() {
        // The cap of 600 frames turns a run that never starts into a failure instead of an endless
        // loop.
        for (int frame = 0; frame < 600 && _ends == 0; ++frame) {
            RunFrames();
        }
        ASSERT_EQ(_ends, 1);
    }

    static int Bullets() { return SnakeController::Instance()->GetTotalCount(); }
    static int RealBullets() { return Bullets() - SnakeController::Instance()->GhostBulletCount; }

    // A reference to a live counter, so the loop above sees it rise while frames run.
    const int& _ends = Count(GameEvents::OnBulletSpawnEnd);
};

TEST_F(BulletSpawnerTest, TheTableGivesWhatItShowsAndAllBeyondAHundredAreGhosts) {
    Save().IncreasePermanentBulletCount(7);
    LoadTable({{{2, 0}, 9}, {{4, 0}, 1}}, {{0, 5}});
    const int start = BulletSpawner::StartBullets();
    const int table = Board().GetTotalCountInTable();
    EXPECT_EQ(Bullets(), start);

    Tap(*Buttons()._playButton);
    EXPECT_FALSE(Tap(*Buttons()._playButton));
    // The table is locked once play is tapped, so this drag must leave slot 1 empty.
    Drag(CellPixel(4, 0), SlotPixel(1));
    RunUntilTheRunStarts();

    EXPECT_EQ(Bullets(), start + table);
    EXPECT_EQ(RealBullets(), 100);
    EXPECT_EQ(LevelIn(1), 0);
    EXPECT_FLOAT_EQ(OnCell(2, 0)->transform.Position().y, Board().PlacementOffsetY);
    // Play does not use the blocks up: they are back after a reload.
    Reload();
    EXPECT_EQ(Board().GetTotalCountInTable(), table);
}

TEST_F(BulletSpawnerTest, StartBulletsBeyondWhatTheFormationHoldsAreCountedAsGhosts) {
    const int full = SnakeController::MaxAllowedWidth * SnakeController::MaxAllowedLength;
    // Fills the formation exactly; the second increase adds as many again, all of which must be
    // ghosts.
    Save().IncreasePermanentBulletCount(full - BulletSpawner::StartBullets());
    LoadTable();
    const Vec3 place = SnakeController::Instance()->transform.Position();

    Save().IncreasePermanentBulletCount(full);
    LoadTable();
    EXPECT_EQ(Bullets(), 2 * full);
    EXPECT_EQ(RealBullets(), full);
    EXPECT_THAT(SnakeController::Instance()->transform.Position(), IsNear(place)) << "not pushed on by the ghosts";
}

TEST_F(BulletSpawnerTest, AnEmptyTableStartsTheRunWithTheStartBullets) {
    LoadTable();
    Tap(*Buttons()._playButton);
    RunUntilTheRunStarts();
    EXPECT_EQ(Bullets(), BulletSpawner::StartBullets());
}

TEST_F(BulletSpawnerTest, FromLevelFourItWaitsForAnOfferThatDoublesEveryBullet) {
    SetLevel(4);
    LoadTable({{{2, 0}, 8}});
    const int start = BulletSpawner::StartBullets();
    const int table = Board().GetTotalCountInTable();
    Tap(*Buttons()._playButton);
    RunSeconds(3);
    EXPECT_EQ(Bullets(), start);

    Tap(*BulletSpawner::Instance()->_popUpOffer->_accept);
    WatchVideo();
    RunUntilTheRunStarts();
    // The offer doubles start and table bullets alike, and the limit of real ones with them, from
    // 100 to 200.
    EXPECT_EQ(Bullets(), 2 * (start + table));
    EXPECT_EQ(RealBullets(), 200);
}

} // namespace

} // namespace bw
