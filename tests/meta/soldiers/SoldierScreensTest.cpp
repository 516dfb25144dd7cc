/*
 * Drives the lobby's soldier screens by taps and then reads the labels, buttons, save and model
 * that result. A test first calls Enter with a mission and an amount of money, and only then may
 * look up screens or change soldiers. The mini cards, big card, upgrade screen and collection
 * share the same soldiers and save, so several tests upgrade in one place and look for the change
 * in another. Levels and card counts are often written straight to that shared state, to reach a
 * boundary without playing up to it.
 */
#include "content/meta/LobbyShell.h"
#include "content/meta/SoldierCards.h"
#include "core/equipment/SoldierInventoryManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "engine/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "meta/lobby/LobbyTest.h"
#include "meta/lobby/MoneyChestUI.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/BigCard.h"
#include "meta/soldiers/CardBar.h"
#include "meta/soldiers/CardIndicatorCollectionUI.h"
#include "meta/soldiers/CollectionScreenUI.h"
#include "meta/soldiers/InventoryItem.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/SoldierCard.h"
#include "meta/soldiers/SoldierInventoryUI.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"
#include "meta/soldiers/SoldiersScreenUI.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"

namespace bw {
namespace {

class SoldierScreensTest : public LobbyTest {
protected:
    static Soldier& Sniper() { return SoldierOf(SoldierType::Sniper); }
    // Looks the card up anew at each call. A new star replaces the card object, so a reference
    // kept across an upgrade would not show the new one.
    static MiniCard& Card(int index) { return The<SoldiersScreenUI>().GetMiniCardByIndex(index); }
    static SoldierUpgradeScreenUI& Screen() { return The<SoldierUpgradeScreenUI>(); }
    static SoldierInventoryUI& Inventory() { return The<SoldierInventoryUI>(); }

    void OpenSniper() {
        Open(LobbyTab::Soldiers);
        Tap(*Card(0).bigCardOpenButton);
    }
    // Needs an open inventory. The index runs along weaponList when the guns button opened it and
    // along gearList when the gears button did.
    void TryOn(std::size_t index) { Tap(Inventory().inventoryItems.at(index)->object.Require<Button>()); }
};

TEST_F(SoldierScreensTest, AMiniCardUpgradesForCardsAloneAndIsReplacedInPlaceByTheNextStar) {
    Enter(7, 50);
    SoldierOf(SoldierType::Commando).soldierLevel = 4;
    Open(LobbyTab::Soldiers);
    EXPECT_EQ(Card(2).cardCountLabel->GetText(), "3/5");
    // The bar shows the label's ratio: 3 of 5 cards is 0.6.
    EXPECT_FLOAT_EQ(Card(2).innerCardProgression->fillAmount, 0.6F);
    // The Anti-Air unlocks, and is first played, at level 8.
    EXPECT_EQ(SoldierOf(SoldierType::AntiAir).unlockAt, 8);
    EXPECT_EQ(Card(3).cardCountLabel->GetText(), "Mission 8");
    EXPECT_EQ(Card(1).requiredCardLabel->GetText(), "X5");

    Tap(Card(1).UpgradeButton());
    EXPECT_EQ(Card(1).star, 2);
    // The replacement must take over the old card's place among its siblings, or the roster would
    // change order.
    EXPECT_EQ(Card(1).transform.SiblingIndex(), 1);
    EXPECT_EQ(Card(1).levelLabel->GetText(), "05");
    // The upgrade took the 5 cards asked for above and left 1; the next one asks for 8.
    EXPECT_EQ(Card(1).cardCountLabel->GetText(), "1/8");
    // Hidden cards are counted too, so a replaced card that was merely switched off would make
    // this 10.
    EXPECT_EQ(FindAll<MiniCard>(true).size(), 9U);
    EXPECT_EQ(Money(), 50);
    EXPECT_THROW(The<SoldiersScreenUI>().GetMiniCardPrefabByStar(6), GameError);
}

TEST_F(SoldierScreensTest, TheUpgradeScreenChargesOnceAndTheCardBehindFollows) {
    Enter(7, 2500);
    OpenSniper();
    Tap(*Screen().upgradeButton);
    EXPECT_EQ(Money(), 1500);
    // After the 1000 paid for level 8, cards are what is short, and the button is blocked although
    // 1500 is left.
    EXPECT_EQ(Screen().needCardLabel->GetText(), "NEED 5 MORE CARD");
    EXPECT_FALSE(Player::CanTap(Screen().upgradeButton));
    Tap(*Screen().exitButton);
    EXPECT_EQ(Card(0).levelLabel->GetText(), "08");
}

TEST_F(SoldierScreensTest, TheUpgradeScreenSeesTheMoneyThatAVideoBrings) {
    Enter(7, 0, {.ads = AdsHabit::Accept});
    OpenSniper();
    EXPECT_TRUE(Screen().adIcon->ActiveSelf());
    // With no money this tap leads to the money chest instead of an upgrade. The screen is not
    // reopened afterwards, so it has to notice the new money by itself.
    Tap(*Screen().upgradeButton);
    Tap(*MoneyChestUI::Instance()->adButton);
    EXPECT_FALSE(Screen().adIcon->ActiveSelf()) << "the price no longer asks for a video";
    Tap(*Screen().upgradeButton);
    EXPECT_EQ(Sniper().soldierLevel, 8);
}

TEST_F(SoldierScreensTest, NothingOffersAnUpgradeAtTheHighestLevel) {
    Enter(5, 5000);
    // Plenty of money and 100 cards rule out any shortage, leaving the level as the only reason
    // for the buttons to be off. It is set before the screens open.
    Sniper().soldierLevel = Soldier::MaxLevel;
    Save().IncreaseSoldierCardAmount(SoldierType::Sniper, 100);
    OpenSniper();
    EXPECT_FALSE(Card(0).UpgradeButton().object.ActiveSelf());
    EXPECT_FALSE(Player::CanTap(Screen().upgradeButton));
    Tap(*Screen().exitButton);
    Open(LobbyTab::Play);
    EXPECT_FALSE(Player::CanTap(FindFirst<CardBar>()->button));
}

TEST_F(SoldierScreensTest, ABigCardComparesLikeWithLikeAndCanHideItsButton) {
    Enter(7);
    Open(LobbyTab::Soldiers);
    auto& screen = The<SoldiersScreenUI>();
    // No tap opens the panel here, and a card under an inactive parent would be inactive too.
    screen.bigCardPanel->object.SetActive(true);
    Sniper().soldierLevel = 9;
    BigCard& card = Instantiate(screen.GetBigCardPrefabByStar(2), &screen.bigCardPanel->transform);
    card.Setup(Sniper(), nullptr, true);
    EXPECT_FALSE(card.upgradeButton->object.ActiveSelf());
    // Read before the upgrade, because the next level's damage promised here must equal the
    // current damage on the star 3 card.
    const std::string promised = card.statToTextMaps.damageNext->GetText();

    card.Setup(Sniper(), &screen, false);
    Tap(*card.upgradeButton);
    // Level 9 is the last of star 2, so the tap brings in a star 3 card. It is looked up afresh,
    // since the earlier reference belongs to the star 2 card.
    const auto& promoted = The<BigCard>();
    EXPECT_EQ(promoted.star, 3);
    EXPECT_EQ(promoted.statToTextMaps.damageCurrent->GetText(), promised);
    EXPECT_EQ(promoted.upgradeUnAvailableText->GetText(), "NEED <color=#FF5700>12</color> CARD");
    EXPECT_EQ(Card(0).star, 3);
}

TEST_F(SoldierScreensTest, TheCollectionLightsItsTabAndUpgradesForMoneyAndCards) {
    Enter(7, 1000, {.game = {.seed = 1, .shorterLevels = 1}});
    // The tab is lit before it is opened: 1000 is just enough for the sniper's upgrade, which
    // leaves 0 below and turns the next soldier's button to a video.
    EXPECT_TRUE(The<BottomMenuUI>().menuItems[1]->notificationObj->ActiveSelf());
    Open(LobbyTab::Soldiers);
    const auto& screen = The<CollectionScreenUI>();
    EXPECT_EQ(screen.unlockedSoldierCountLabel->GetText(), "2/9");
    EXPECT_TRUE(screen.soldierCards[3]->cardIndicator->lockedText->ActiveSelf());
    EXPECT_FALSE(Player::CanTap(screen.soldierCards[3]->button));
    EXPECT_EQ(screen.soldierCards[3]->soldierLvlLabel->GetText(), "");

    Tap(*screen.soldierCards[0]->cardIndicator->button);
    EXPECT_EQ(screen.soldierCards[0]->soldierLvlLabel->GetText(), "8");
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(screen.soldierCards[1]->cardIndicator->adImg->ActiveSelf());
}

TEST_F(SoldierScreensTest, TheCollectionsDotPointsOnlyAtAnUpgradeThatCanBeMade) {
    for (const int level : {Soldier::MaxLevel - 1, Soldier::MaxLevel}) {
        Enter(7, 0, {.game = {.seed = 1, .shorterLevels = 1}});
        // Every soldier's cards are spent first, so that only the sniper's 100 can light the dot.
        // Money is 0, yet the dot is expected one level below the highest: a lack of money does
        // not put it out.
        for (const Soldier* soldier : DataTransferObject::Instance()->soldiers) {
            Save().TrySpendSoldierCard(soldier->soldierType, Save().LoadSoldierCardAmount(soldier->soldierType));
        }
        Sniper().soldierLevel = level;
        Save().IncreaseSoldierCardAmount(SoldierType::Sniper, 100);
        SceneObject& dot = *The<BottomMenuUI>().menuItems[1]->notificationObj;
        // Cleared by hand so that the result comes from this check and not from an earlier one.
        dot.SetActive(false);
        The<CollectionScreenUI>().CheckNotifications();
        EXPECT_EQ(dot.ActiveSelf(), level < Soldier::MaxLevel) << level;
    }
}

TEST_F(SoldierScreensTest, ItemsArePaidOnceAndSurviveARestart) {
    Enter(5, 1000, {.ads = AdsHabit::Accept});
    Tap(*The<SoldierStandUI>().gunsButton);
    TryOn(3);
    EXPECT_EQ(Inventory().equipButtonLabel->GetText(), "Upgrade Soldier To Level 8");
    EXPECT_FALSE(Player::CanTap(Inventory().equipButton));
    TryOn(2);
    EXPECT_EQ(Inventory().inventoryItems[2]->itemStatLabel->GetText(), "800");
    Tap(*Inventory().equipButton);
    player->Tap(*Inventory().gemButton);
    // A second tap must find nothing to press, or the weapon would be paid for twice; the balance
    // after the restart confirms a single payment.
    EXPECT_FALSE(player->TryTap(Inventory().gemButton));
    const int left = 1000 - Sniper().weaponList[2]->ItemCost;
    Tap(*Screen().inventoryExitButton);
    EXPECT_FALSE(Screen().object.ActiveSelf());

    Tap(*The<SoldierStandUI>().gearsButton);
    TryOn(3);
    Tap(*Inventory().equipButton);
    // This item is paid for with a video, so the expected balance subtracts only the weapon's
    // cost.
    Tap(*Inventory().adButton);

    // From here on the soldier is fetched again through Sniper(), so what is read is the state
    // loaded after the restart.
    Boot();
    EnterLobby(*player, 5);
    player->Wait(1);
    EXPECT_EQ(Money(), left);
    for (const SoldierItemData* item : {Sniper().weaponList[2], Sniper().gearList[3]}) {
        EXPECT_TRUE(item->IsUnlocked && Sniper().IsItemEquipped(*item)) << item->ItemName;
    }
}

TEST_F(SoldierScreensTest, WhatWasOnlyTriedOnComesOffAndTheWeaponComesBack) {
    Enter(5);
    const auto& model = SoldierInventoryManager::Instance()->GetSoldierItemController(SoldierType::Sniper);
    Tap(*The<SoldierStandUI>().gearsButton);
    // Choosing gear puts the weapon out of sight; it has to return on leaving.
    EXPECT_FALSE(model._rightHand->object.ActiveSelf());
    TryOn(3);
    EXPECT_FALSE(model._headsRoot->Child(0).object.ActiveSelf());

    // Leaves without equipping, so the tried item must come off and the first head show again.
    Tap(*Screen().inventoryExitButton);
    EXPECT_TRUE(model._headsRoot->Child(0).object.ActiveSelf());
    EXPECT_TRUE(model._rightHand->object.ActiveInHierarchy());
    // The upgrade screen and the stand show one and the same model, which has to be handed back to
    // the stand.
    EXPECT_EQ(model.transform.Parent(), The<SoldierStandUI>().soldierPosition);
    player->Wait(0.5F);
    EXPECT_FLOAT_EQ(Screen().soldierPosition->AnchoredPosition().x, 0) << "centred for the next opening";
}

TEST_F(SoldierScreensTest, AFlingKeepsTheModelTurningAndASlowReleaseStopsIt) {
    Enter(7);
    OpenSniper();
    // Drags 250 across and returns how far the model turns in the 0.2 seconds after release. The
    // drag itself should give about 100 degrees at either speed, so only the coasting differs.
    const auto coastAfterDrag = [&](float seconds) {
        const Quat before = Screen().currentSoldierTransform->LocalRotation();
        player->Drag({150, 720}, {400, 720}, seconds);
        const Quat released = Screen().currentSoldierTransform->LocalRotation();
        EXPECT_NEAR(Angle(before, released), 100, 12);
        player->Wait(0.2F);
        return Angle(released, Screen().currentSoldierTransform->LocalRotation());
    };
    // The slow drag, 250 a second, goes first: after the fast one, at 2500 a second, leftover spin
    // could add to its measurement.
    EXPECT_LT(coastAfterDrag(1), 0.5F);
    EXPECT_GT(coastAfterDrag(0.1F), 40);
}

} // namespace

} // namespace bw
