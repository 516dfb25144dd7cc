/*
 * Plays through the offers around the merge table: bullet packs, the popup after a merge, free
 * buttons, the parachute and the timed extra slot. Rewards are taken by tapping an offer, watching
 * the video and comparing the granted placement. Several tests then check the save over a stretch
 * of time, so that a block in flight or in the hand is never lost from it. The clock starts at a
 * fixed noon, which lets a test place the extra slot's grant a known number of seconds back.
 */
#include "merge/TableTest.h"
#include "merge/conveyor/BulletSpawner.h"
#include "merge/offers/BulletPackOffer.h"
#include "merge/offers/MergeButtonUnlockOffer.h"
#include "merge/offers/MergeExtraSpace.h"
#include "merge/offers/MergeFreeButtonPackOffer.h"
#include "merge/offers/MergeParachuteOffer.h"
#include "merge/offers/OnObjectClickReceiver.h"
#include "run/formation/SnakeController.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

class MergeOffersTest : public TableTest {
protected:
    MergeOffersTest() { Use<WallClock>().Set(Noon); }

    // Waits until the button takes taps, then ties the reward to its placement through the last
    // grant in the publisher's history. A failed assertion leaves only this helper, not the test
    // that called it.
    void Accept(const Component& button, const std::string& placement) {
        RunSeconds(0.5F);
        ASSERT_TRUE(Tap(button));
        WatchVideo();
        EXPECT_EQ(publisher.GetHistory().grantedPlacements.back(), placement);
    }

    static void GrantExtraSlotAt(DateTime time) {
        Use<SaveFile>().Save(MergeExtraSpace::ExtraSpaceTimeSpanDataKey, time);
    }

    static constexpr DateTime Noon = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + 12h;
    // The index behind the four usual slots, 0 to 3; it stays hidden until the extra space is
    // granted.
    static constexpr int ExtraSlot = 4;
};

TEST_F(MergeOffersTest, EachOfferComesOnItsOwnLevels) {
    struct Case {
        int level;
        int variant;
        bool areAdsReady;
        std::array<bool, 3> packParachuteSlot;
    };
    // The flags stand for pack, parachute and extra slot, in that order. Level 6 without ready ads
    // loses the pack but keeps the other two, and variant 1 shows no extra slot on level 7.
    for (const Case& each : {Case{3, 0, true, {false, false, false}}, Case{4, 0, true, {true, true, false}},
                             Case{5, 0, true, {true, false, false}}, Case{6, 0, false, {false, true, true}},
                             Case{7, 1, true, {true, false, false}}}) {
        SetLevel(each.level);
        SetVariant(each.variant);
        publisher.SetAdsReady(each.areAdsReady);
        LoadTable();
        RunSeconds(0.2F);
        const std::array shown{FindFirst<BulletPackOffer>()->_canvasRoot->ActiveSelf(),
                               FindFirst<MergeParachuteOffer>()->_parachuteTransform->object.ActiveSelf(),
                               FindFirst<MergeExtraSpace>()->_popupRoot->ActiveSelf()};
        EXPECT_EQ(shown, each.packParachuteSlot) << "level " << each.level;
        EXPECT_FALSE(Slot(ExtraSlot).object.ActiveSelf());
    }
}

TEST_F(MergeOffersTest, BulletPacksGrowToTwentyAndLast) {
    SetLevel(4);
    int bullets = BulletSpawner::StartBullets();
    // Packs grow by two from 10 and stop at 20. The expected total carries over from round to
    // round, so a pack that did not outlast the reload would show up in the next one.
    for (const int pack : {10, 12, 14, 16, 18, 20, 20}) {
        LoadTable();
        Accept(*FindFirst<BulletPackOffer>()->_acceptButton, "11_MergePermanentBullet");
        EXPECT_EQ(SnakeController::Instance()->GetTotalCount(), bullets += pack);
    }
}

TEST_F(MergeOffersTest, KeepItGivesTheTwoLevelsBelowAndThenAsksForAHigherMerge) {
    // A stored 10 does not hold back the popup for level 4.
    Use<SaveFile>().Save(MergeButtonUnlockOffer::OfferedButtonIndex, 10);
    LoadTable({{{2, 0}, 3}, {{2, 1}, 3}}, {{0, 2}, {1, 2}, {2, 3}});
    const MergeButtonUnlockOffer& offer = *FindFirst<MergeButtonUnlockOffer>();
    // Merging 2 and 2 makes a 3, which is too low for the popup.
    Drag(SlotPixel(0), SlotPixel(1));
    EXPECT_FALSE(offer._popupPanel->ActiveSelf());

    Drag(CellPixel(2, 0), SlotPixel(1));
    EXPECT_EQ(SavedCells(), (CellLevels{{{2, 1}, 3}}));
    EXPECT_EQ(SavedSlots(), (SlotLevels{{1, 4}, {2, 3}}));
    // The refusal cannot be tapped at once; further down it can after 2.1 seconds.
    EXPECT_FALSE(Tap(*offer._noThanks));
    Accept(*offer._keepItButton, "10_MergeKeepIt");
    EXPECT_THAT(SavedInventory(), ElementsAre(2, 3)) << "saved with the video, ahead of the flight";
    ExpectEverySaveToHold({3, 4, 3, 3, 2}, 2);
    // The table lists the inventory from the bottom up, the reverse of the saved order.
    EXPECT_THAT(Inventory(), ElementsAre(3, 2));

    // A second level 4 brings no popup, as that level has been offered. Merging both into a 5
    // does, and refusing that one leaves 6 in the save.
    Drag(CellPixel(2, 1), SlotPixel(2));
    EXPECT_EQ(LevelIn(2), 4);
    EXPECT_FALSE(offer._popupPanel->ActiveSelf());
    Drag(SlotPixel(1), SlotPixel(2));
    RunSeconds(2.1F);
    EXPECT_TRUE(Tap(*offer._noThanks));
    EXPECT_EQ(Use<SaveFile>().Load(MergeButtonUnlockOffer::OfferedButtonIndex, 0), 6);
}

TEST_F(MergeOffersTest, TheFreePackPaysFiveButtonsButNotForAClosedVideo) {
    LoadTable();
    const MergeFreeButtonPackOffer& offer = *FindFirst<MergeFreeButtonPackOffer>();
    Tap(*offer._openPanelButton);
    RunSeconds(0.5F);
    Tap(*offer._watchAdButton);
    publisher.CloseCard();
    RunSeconds(3);
    EXPECT_EQ(Save().LoadButtonResource(), 0);

    // The space at the end belongs to the placement's name and has to match.
    Accept(*offer._watchAdButton, "12_MergeButtonBundle ");
    EXPECT_EQ(Save().LoadButtonResource(), 5) << "paid with the video, ahead of the flight that a quit can cut short";
    RunSeconds(3);
    EXPECT_EQ(Save().LoadButtonResource(), 5);
    EXPECT_TRUE(Tap(*Buttons()._buyButton));
}

TEST_F(MergeOffersTest, TheParachuteBringsTheHighestLevelOwnedWithinFourToSeven) {
    SetLevel(4);
    // The highest level owned is clamped to 4 through 7: 2 gives 4, 6 stays 6 and 9 gives 7.
    for (const auto& [highest, offered] : {std::pair(2, 4), {6, 6}, {9, 7}}) {
        // The block won in the round before is still in the saved inventory and would spoil this
        // round's expected lists.
        Use<SaveFile>().Save(MergeSaveSystem::InventoryButtonDataKey, std::vector<int>());
        LoadTable({}, {{0, highest}, {1, 1}});
        ExpectEverySaveToHold({highest, 1}, 4);
        const OnObjectClickReceiver& parachute = *FindFirst<MergeParachuteOffer>()->_parachuteClick;
        Accept(parachute, "16_MergeParachuteOffer");
        EXPECT_THAT(SavedInventory(), ElementsAre(offered));
        ExpectEverySaveToHold({highest, 1, offered}, 2);
        EXPECT_FALSE(parachute.object.ActiveSelf());
    }
}

TEST_F(MergeOffersTest, TheExtraSlotRunsOnAcrossLevelsAndHandsItsBlockBack) {
    SetLevel(7);
    LoadTable({}, {{0, 5}});
    const Vec3 usualPlace = Slot(0).transform.Position();
    Accept(*FindFirst<MergeExtraSpace>()->_acceptButton, "22_MergeExtraSpace");
    Drag(SlotPixel(0), SlotPixel(ExtraSlot));
    // Has the board saved with the block in the extra slot, so that the reload finds it there.
    SaveSystemEvents::MergeSavableAction();

    // The slot lasts 300 seconds, so 296 used up leave four; one more may pass while the level
    // loads.
    GrantExtraSlotAt(Use<WallClock>().Now() - 296s);
    Reload();
    EXPECT_EQ(LevelIn(ExtraSlot), 5);
    EXPECT_THAT(FindFirst<MergeExtraSpace>()->_countDownText->GetText(), testing::AnyOf("00:04", "00:03"));

    // The time runs out while the block is in the hand.
    Carry(SlotPixel(ExtraSlot), CellPixel(0, 5));
    // The block must stay in the save even while it is carried from a slot that is about to
    // vanish.
    ExpectEverySaveToHold({5}, 5);
    Release();
    ExpectEverySaveToHold({5}, 2);
    EXPECT_THAT(Inventory(), ElementsAre(5));
    EXPECT_FALSE(Slot(ExtraSlot).object.ActiveSelf());
    // The usual slots return to where they stood before the extra one joined the row.
    EXPECT_THAT(Slot(0).transform.Position(), IsNear(usualPlace));
}

TEST_F(MergeOffersTest, AnExtraSlotThatRunsOutAfterPlayStillHandsItsBlockBack) {
    SetLevel(7);
    // Three seconds are left, so the slot runs out only after play has been tapped.
    GrantExtraSlotAt(Noon - 297s);
    LoadTable({}, {{ExtraSlot, 6}});
    ASSERT_TRUE(Tap(*Buttons()._playButton));
    ExpectEverySaveToHold({6}, 4);
    EXPECT_FALSE(Slot(ExtraSlot).object.ActiveSelf());
    EXPECT_THAT(Inventory(), ElementsAre(6));
}

TEST_F(MergeOffersTest, AnExtraSlotThatRanOutBetweenLevelsIsEmptiedAndOfferedAgain) {
    SetLevel(7);
    GrantExtraSlotAt(Noon - 298s);
    LoadTable({}, {{ExtraSlot, 6}});
    ExpectEverySaveToHold({6}, 2);
    EXPECT_THAT(Inventory(), ElementsAre(6));
    EXPECT_TRUE(FindFirst<MergeExtraSpace>()->_popupRoot->ActiveSelf());
}

} // namespace

} // namespace bw
