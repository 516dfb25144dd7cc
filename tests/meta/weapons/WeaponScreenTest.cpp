/*
 * Checks the weapon screen from the saved weapon year to what a player can tap: which weapon is
 * offered for a video, how the era grids count and size themselves, and how the upgrade cards
 * spend money. The tests write progress or money into the save, open the screen and read the
 * result from its labels and buttons.
 */
#include "content/meta/LobbyShell.h"
#include "core/data/GameBalance.h"
#include "engine/Errors.h"
#include "meta/lobby/LobbyTest.h"
#include "meta/lobby/MoneyChestUI.h"
#include "meta/weapons/GridYearMap.h"
#include "meta/weapons/WeaponCard.h"
#include "meta/weapons/WeaponScreenUI.h"
#include "meta/weapons/WeaponUpgradeCard.h"
#include "playtest/Player.h"

namespace bw {
namespace {

class WeaponScreenTest : public LobbyTest {
protected:
    static void ReachWeapon(int index) {
        LevelEndData data = Save().LevelEndData();
        // Puts the year exactly on the weapon with this index, so that one counts as reached and
        // the next is on offer: 47 leads to 48.
        data.BulletYear = index * Use<GameBalance>().YearsBetweenWeapons;
        Save().SetNewLevelEndData(data, true);
    }
    /// The weapons whose video can be asked for.
    static std::vector<int> OnOffer() {
        std::vector<int> offered;
        for (const WeaponCard* card : FindAll<WeaponCard>()) {
            // A weapon counts as offered when its button can be tapped, so the screen as the
            // player meets it decides.
            if (Player::CanTap(card->adButton)) {
                offered.push_back(card->weaponIndex);
            }
        }
        return offered;
    }
};

TEST_F(WeaponScreenTest, OnlyTheNextWeaponIsOnOfferAndItsEraIsInView) {
    Enter(7, 0, {.ads = AdsHabit::Accept});
    ReachWeapon(47);
    Open(LobbyTab::Weapons);
    auto& screen = The<WeaponScreenUI>();
    EXPECT_THAT(OnOffer(), testing::ElementsAre(48));

    // Each grid holds twelve weapons, so the first card of grid 4 is weapon 4 * 12 + 0 = 48.
    // Accepting its video moves the year there, fills the grid to 1/12 and passes the offer on to
    // 49.
    Tap(*screen.gridYearMaps[4].weaponCards[0]->adButton);
    EXPECT_THAT(OnOffer(), testing::ElementsAre(49));
    EXPECT_EQ(Save().CurrentWeaponYear(), WeaponScreenUI::GetYearByIndex(48));
    EXPECT_EQ(screen.gridYearMaps[4].unlockCountLabel->GetText(), "1/12");
    const std::vector<WeaponUpgradeCard*> upgrades = FindAll<WeaponUpgradeCard>();
    const auto startYearCard =
        std::ranges::find(upgrades, WeaponUpgradeCard::LevelEndStat::StartYear, &WeaponUpgradeCard::stat);
    ASSERT_NE(startYearCard, upgrades.end());
    EXPECT_EQ((*startYearCard)->statLvlLabel->GetText(), std::to_string(Save().CurrentWeaponYear()));

    // Far enough for no weapon to be left. The screen is opened again by hand to take in the
    // changed save.
    ReachWeapon(100);
    screen.OpenScreen();
    EXPECT_THAT(OnOffer(), testing::IsEmpty());
    EXPECT_EQ(screen.gridYearMaps.back().unlockCountLabel->GetText(), "12/12");
    EXPECT_THROW(screen.GetGridByYear(0), GameError);
}

TEST_F(WeaponScreenTest, APartlyFilledRowCountsInFull) {
    Enter(7);
    // A copy, so cutting its list of cards short leaves the screen's own list whole.
    GridYearMap grid = The<WeaponScreenUI>().gridYearMaps.front();
    const float threeRows = grid.gridTransform->Size().y;
    // With four cards to a row, the ninth still needs a third row, while eight fill exactly two.
    grid.weaponCards.resize(9);
    grid.AdjustGridSize();
    EXPECT_EQ(grid.gridTransform->Size().y, threeRows);
    grid.weaponCards.resize(8);
    grid.AdjustGridSize();
    EXPECT_LT(grid.gridTransform->Size().y, threeRows);
}

TEST_F(WeaponScreenTest, EachCardSellsItsOwnStatWhileTheMoneyLasts) {
    Enter(7);
    Open(LobbyTab::Weapons);
    const std::vector<WeaponUpgradeCard*> cards = FindAll<WeaponUpgradeCard>();
    // Pays for the first three taps at the starting prices, so the money reaches 0 only if the
    // first card costs the same both times. The fourth tap finds nothing left and brings up the
    // money chest instead of a level.
    ResourceManager::Instance()->IncreaseMoney(2 * cards[0]->price + cards[1]->price);
    for (const int index : {0, 1, 0, 2}) {
        Tap(*cards[index]->upgradeButton);
    }
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(MoneyChestUI::Instance()->panel->ActiveSelf());
    EXPECT_EQ(cards[0]->statLvlLabel->GetText(), "Lv. 03");
    EXPECT_EQ(cards[2]->statLvlLabel->GetText(), "Lv. 01");
    EXPECT_EQ(Save().LevelEndData().BulletYear, Use<GameBalance>().UpgradeYearIncreaseAmount);
}

} // namespace

} // namespace bw
