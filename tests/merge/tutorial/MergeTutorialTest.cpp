/*
 * Follows the merge tutorial the way a player would, by making the very drag that its hand shows.
 * The main path merges two pairs and places the result. The other tests leave that path or start
 * from a board on which it cannot be followed, and check that play still ends the lesson. A
 * finished lesson is recognised after a reload by its handler being gone.
 */
#include "merge/TableTest.h"
#include "merge/board/BlockMovement.h"
#include "merge/tutorial/ConveyorStartNodeTutorial.h"
#include "merge/tutorial/MergeTutorialHandler.h"

namespace bw {
namespace {

class MergeTutorialTest : public TableTest {
protected:
    // Marks the lesson as open in the save before a table is loaded.
    MergeTutorialTest() { Use<SaveFile>().Save("IsMergeTutorialDone", false); }

    static const MergeTutorialHandler& Tutorial() { return *FindFirst<MergeTutorialHandler>(); }

    // Performs one step. Two frames let the lesson move on to it, and play must refuse taps
    // meanwhile. If the hand shows no gesture, value() throws and the test fails.
    void FollowHand(const std::string& caption) {
        RunFrames(2);
        EXPECT_EQ(Tutorial()._infoText->GetText(), caption);
        EXPECT_EQ(Tutorial().placeHereLabel->object.ActiveSelf(), caption == "Place!");
        EXPECT_FALSE(Tap(*Buttons()._playButton));
        const MergeTutorialHandler::Gesture gesture = Tutorial().ShownGesture().value();
        Drag(PixelOf(gesture.from), PixelOf(gesture.to));
    }

    void ExpectPlayToEndIt() {
        RunFrames();
        EXPECT_EQ(Tutorial()._infoText->GetText(), "Click!");
        EXPECT_FALSE(Tutorial().placeHereLabel->object.ActiveSelf());
        EXPECT_TRUE(Tap(*Buttons()._playButton));
        Reload();
        EXPECT_EQ(FindFirst<MergeTutorialHandler>(), nullptr);
    }
};

TEST_F(MergeTutorialTest, FollowingTheHandLeavesALevelFourBlockOnTheTable) {
    for (const int buttons : {1, 0}) {
        // The round before has ended the lesson, so it has to be opened again.
        Use<SaveFile>().Save("IsMergeTutorialDone", false);
        Save().SaveButtonResource(buttons);
        LoadTable();
        Drag(CellPixel(2, 0), SlotPixel(3));
        EXPECT_EQ(LevelIn(3), 0) << "the table's block waits for its turn";

        EXPECT_EQ(Tap(*Buttons()._buyButton), buttons > 0) << "with none, the lesson gives the block";
        // The block joins the 2 in the slot to make a 3, that joins the table's 3 to make a 4, and
        // the last step places it on the grid.
        FollowHand("Drag!");
        FollowHand("Drag!");
        FollowHand("Place!");
        ExpectPlayToEndIt();
        ASSERT_THAT(Board().GetAllButtons(), testing::SizeIs(1));
        EXPECT_EQ(Board().GetPlacedButtons().at(0)->Level, 4);
    }
}

TEST_F(MergeTutorialTest, AMergeTargetThatEndsUpOnTheGridEndsTheLesson) {
    Save().SaveButtonResource(1);
    LoadTable();
    Tap(*Buttons()._buyButton);
    FollowHand("Drag!");
    // As when a quick finger has lifted it before the next step holds it fast.
    BlockMovement::Of(*Board().GetAllButtons().back()).SetTouchable(true);
    // Puts the merged block on an empty cell instead of on its partner, which leaves two blocks on
    // the grid.
    Drag(SlotPixel(0), CellPixel(2, 1));
    ASSERT_THAT(Board().GetPlacedButtons(), testing::SizeIs(2));
    RunFrames(2);
    ExpectPlayToEndIt();
}

TEST_F(MergeTutorialTest, OnABoardSavedHalfwayItSeedsNothingAndPointsAtPlay) {
    LoadTable({{{2, 0}, 3}}, {{0, 2}});
    // Just the two saved blocks: the lesson adds none of its own to a board that has some.
    EXPECT_THAT(Board().GetAllButtons(), testing::SizeIs(2));
    ExpectPlayToEndIt();
}

TEST_F(MergeTutorialTest, WithoutASecondFreeSlotTheHandStaysOnTheBuyButtonAndPlayEndsTheLesson) {
    Save().SaveButtonResource(1);
    // Builds the scene by hand so that all slots but the first can be switched off. The lesson's
    // own level 2 block then fills the only one.
    LoadLevel([](SceneObject& root) {
        BuildFormation(root);
        root.Add<MergeSaveSystem>();
        BuildMergeTable(root);
        for (std::size_t slot = 1; slot < Board()._mergeSockets.size(); ++slot) {
            Slot(static_cast<int>(slot)).object.SetActive(false);
        }
    });
    RunSeconds(1);
    EXPECT_EQ(OnCell(2, 0)->Level, 3);
    EXPECT_EQ(LevelIn(0), 2);
    EXPECT_FALSE(Tutorial().ShownGesture().has_value());
    EXPECT_THAT(Tutorial()._handTransform->Position(), IsNear(Buttons()._buyButton->transform.Position()));
    // Nothing can be bought here, so play has to be open or the player would be stuck.
    EXPECT_TRUE(Tap(*Buttons()._playButton));
    Reload();
    EXPECT_EQ(FindFirst<MergeTutorialHandler>(), nullptr);
}

} // namespace

} // namespace bw
