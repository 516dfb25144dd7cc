#include "engine/platform/Screen.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StackLayout.h"
#include "meta/events/GameEventsUI.h"
#include "meta/lobby/CardIndicatorUI.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/lobby/LobbyTest.h"
#include "meta/lobby/MoneyChestUI.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shop/ShopChestButton.h"
#include "meta/shop/ShopPurchasePanel.h"
#include "meta/soldiers/InventoryItem.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/SoldierInventoryUI.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"
#include "meta/soldiers/SoldiersScreenUI.h"
#include "meta/weapons/WeaponCard.h"
#include "meta/weapons/WeaponScreenUI.h"
#include "meta/weapons/WeaponUpgradeCard.h"
#include "meta/wheel/DailyWheel.h"
#include "support/PopupShape.h"

#include <fmt/core.h>

#include <optional>

namespace bw {
namespace {

/// Phones from 9:16 to 9:21, and a tablet's 3:4.
constexpr std::array<Vec2Int, 4> Shapes{{{540, 960}, {540, 1170}, {540, 1260}, {600, 800}}};

/// Screen pixels in canvas units.
float Units(float pixels) {
    return pixels / Canvas::ScaleFactor();
}

Rect On(const Component& element) {
    return RectTransform::Of(element.object).ScreenRect();
}

/// Where the page between the header and the tab bar ends, in pixels from the bottom.
float TabBarTop() {
    return On(*FindFirst<BottomMenuUI>()->rectTransform).max.y;
}

/// The rectangles should not overlap, stay on the screen over the tab bar, and leave no band of bare page under the
/// lowest that is taller than a tenth of the screen.
void ExpectSpreadOverThePage(const std::vector<Rect>& boxes) {
    ASSERT_FALSE(boxes.empty());
    float lowest = Screen::Size().y;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].min.x, -0.5F);
        EXPECT_LE(boxes[i].max.x, Screen::Size().x + 0.5F);
        EXPECT_GE(boxes[i].min.y, TabBarTop() - 0.5F) << i;
        lowest = std::min(lowest, boxes[i].min.y);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const bool apart = boxes[i].max.x <= boxes[j].min.x + 0.5F || boxes[j].max.x <= boxes[i].min.x + 0.5F ||
                               boxes[i].max.y <= boxes[j].min.y + 0.5F || boxes[j].max.y <= boxes[i].min.y + 0.5F;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_LE(lowest - TabBarTop(), Screen::Size().y / 10) << "bare page under the lowest";
}

class ScreenShapesTest : public LobbyTest {
protected:
    void SetUp() override { Enter(7, 20000); }
    void TearDown() override { Screen::SetSize(Screen::DefaultSize); }

    void Reshape(Vec2Int shape) {
        Screen::SetSize(shape);
        player->Wait(0.5F);
    }
};

TEST_F(ScreenShapesTest, TheStandSitsJustOverThePlayButtonWithItsSoldierUnderTheFinger) {
    for (const Vec2Int& shape : Shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Reshape(shape);
        const Rect play = On(*The<LobbyScreenUI>().playButton);
        EXPECT_GE(play.min.y, TabBarTop());
        EXPECT_LE(Units(play.Center().y), 400) << "within a thumb's reach of the bottom edge";

        const SoldierStandUI& stand = The<SoldierStandUI>();
        const Rect upgrade = On(*stand.cardIndicator);
        EXPECT_GE(upgrade.min.y, play.max.y);
        EXPECT_LE(Units(upgrade.min.y - play.max.y), 40) << "the stand stays with the button";
        for (const Button* side : {&*stand.gunsButton, &*stand.gearsButton}) {
            EXPECT_GE(On(*side).min.x, 0);
            EXPECT_LE(On(*side).max.x, Screen::Size().x);
        }

        // The soldier is drawn by the world's camera and touched through the stand's button.
        const Rect area = On(*stand.button);
        const Vec3 feet = stand.soldierPosition->Position();
        for (const Vec3& part : {feet + Vec3(0, 0.3F, 0), feet + Vec3(0, 4.5F, 0)}) {
            const Vec2 seen(Camera::Main()->WorldToScreenPoint(part));
            EXPECT_TRUE(area.Contains(seen)) << seen.x << ", " << seen.y;
        }
    }
}

TEST_F(ScreenShapesTest, RosterCardsAndShopOffersFillThePageWithoutOverlapping) {
    for (const Vec2Int& shape : Shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Reshape(shape);
        Open(LobbyTab::Soldiers);
        std::vector<Rect> cards;
        for (const Transform* card : The<SoldiersScreenUI>().cardsGrid->transform.Children()) {
            cards.push_back(RectTransform::Of(card->object).ScreenRect());
        }
        {
            SCOPED_TRACE("soldiers");
            ExpectSpreadOverThePage(cards);
        }

        Open(LobbyTab::Shop);
        std::vector<Rect> offers;
        for (const ShopChestButton* offer : FindAll<ShopChestButton>()) {
            offers.push_back(On(*offer));
        }
        SCOPED_TRACE("shop");
        ExpectSpreadOverThePage(offers);
        Open(LobbyTab::Play);
    }
}

/// A popup placed from the bottom edge keeps its main button within a thumb's reach and its top on the screen.
void ExpectWithinReach(const Button& button, const Component& top) {
    EXPECT_LE(Units(On(button).Center().y), 600) << "within a thumb's reach of the bottom edge";
    EXPECT_LE(On(top).max.y, Screen::Size().y);
}

TEST_F(ScreenShapesTest, TheWheelAndTheBonusMissionKeepTheirButtonsWithinReach) {
    std::optional<float> overAtRest;
    // The panel over and under the wheel on a 9:16 screen, which the title and the needle take, and the tickets' room.
    std::optional<Vec2> roundAtRest;
    for (const Vec2Int& shape : Shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Reshape(shape);
        DailyWheel& wheel = *FindFirst<DailyWheel>(true);
        wheel.OpenScreen();
        player->Wait(0.5F);
        {
            SCOPED_TRACE("wheel");
            const Button& spin = wheel._spinButton->object.ActiveSelf() ? *wheel._spinButton : *wheel._spinWithAds;
            ExpectWithinReach(spin, *wheel._wheelRoot->object.Get<RectTransform>());
            // A tall screen's added height goes to the panel and its wheel, not to the dimmed lobby over it, which
            // keeps about its share of a 9:16 screen.
            const float height = Units(Screen::Size().y);
            const float over = 1 - Units(On(*wheel._wheelRoot->object.Get<RectTransform>()).max.y) / height;
            overAtRest = overAtRest.value_or(over);
            EXPECT_LE(over, *overAtRest + 0.01F) << "a band of dimmed lobby over the panel";
            const Rect disc = On(*wheel._wheelTransform->object.Get<RectTransform>());
            const bool isTall = height > Canvas::ReferenceSize.y + 1;
            EXPECT_GE(Units(disc.Size().x), isTall ? 900 : 800) << "the wheel keeps its 9:16 size";

            // What the wheel's width leaves of the taller panel is shared over and under it, and the tickets grow.
            const Rect ticket = RectTransform::Of(*wheel._wheelTickets.at(0)->object.Parent()).ScreenRect();
            const float overWheel = Units(On(*wheel._wheelRoot->object.Get<RectTransform>()).max.y - disc.max.y);
            const float underWheel = Units(disc.min.y - ticket.max.y);
            roundAtRest = roundAtRest.value_or(Vec2(overWheel, underWheel));
            EXPECT_LE(overWheel - roundAtRest->x, height / 14) << "a band of panel over the wheel";
            EXPECT_LE(underWheel - roundAtRest->y, height / 14) << "a band of panel under the wheel";
            EXPECT_GE(Units(ticket.Size().y), isTall ? 130 : 110) << "the tickets keep their 9:16 size";
        }
        wheel.CloseScreen();
        player->Wait(0.5F);

        GameEventsUI& events = *FindFirst<GameEventsUI>(true);
        Tap(*events.miniButton);
        ASSERT_TRUE(events.eventPanel->ActiveInHierarchy());
        {
            SCOPED_TRACE("bonus mission");
            ExpectWithinReach(*events.playButton, *events.eventImgBig);
        }
        Tap(*events.noButton);
    }
}

/// Where a popup that shows a picture sits: the share of the screen over its panel, its main button's middle over the
/// bottom edge and its picture's height, in canvas units.
struct PopupPlace {
    float overShare;
    float button;
    float picture;
};

PopupPlace PlaceOf(const Button& button, const Component& picture) {
    const float height = Units(Screen::Size().y);
    const Rect panel = On(*button.object.Parent()->Get<RectTransform>());
    return {.overShare = 1 - Units(panel.max.y) / height,
            .button = Units(On(button).Center().y),
            .picture = Units(On(picture).Size().y)};
}

TEST_F(ScreenShapesTest, PopupsWithAPictureTakeATallScreensHeightAndKeepTheirButtonsWithinReach) {
    std::optional<std::array<PopupPlace, 3>> atRest;
    for (const Vec2Int& shape : Shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Reshape(shape);
        MoneyChestUI& money = *MoneyChestUI::Instance();
        money.Show();
        player->Wait(0.5F);
        const PopupPlace moneyChest = PlaceOf(*money.adButton, *money.adButton);
        Tap(*money.closeButton);

        Open(LobbyTab::Shop);
        const ShopChestButton& offer = *FindAll<ShopChestButton>().at(1);
        Tap(*offer.button);
        const ShopPurchasePanel& purchase = *offer.shopPurchasePanel;
        const PopupPlace shop = PlaceOf(*purchase.purchaseButton, *purchase.itemImg);
        Tap(*purchase.closeButton);
        Open(LobbyTab::Play);

        GameEventsUI& events = *FindFirst<GameEventsUI>(true);
        Tap(*events.miniButton);
        const PopupPlace bonus = PlaceOf(*events.playButton, *events.eventImgBig);
        Tap(*events.noButton);

        const std::array places{moneyChest, shop, bonus};
        atRest = atRest.value_or(places);
        for (std::size_t i = 0; i < places.size(); ++i) {
            constexpr std::array Names{"money chest", "shop", "bonus mission"};
            SCOPED_TRACE(Names.at(i));
            // The dimmed scene over the panel keeps its 9:16 share, and the button stays within a thumb's reach.
            EXPECT_LE(places[i].overShare, (*atRest)[i].overShare + 0.005F) << "a band of dimmed scene over the panel";
            EXPECT_LE(places[i].button, (*atRest)[i].button + 0.5F) << "beyond a thumb's reach";
        }
        if (Units(Screen::Size().y) > Canvas::ReferenceSize.y + 1) {
            EXPECT_GE(shop.picture, (*atRest)[1].picture * 1.2F) << "the chest keeps its 9:16 size";
            EXPECT_GE(bonus.picture, (*atRest)[2].picture * 1.2F) << "the soldier keeps his 9:16 size";
        }
    }
}

TEST_F(ScreenShapesTest, ThePublishersCardsSpreadOverATallScreensHeightAndKeepTheirButtonsWithinReach) {
    LocalPublisher& publisher = LocalPublisher::Current();
    const std::array<std::function<void()>, 2> openers{[&] { publisher.ShowRateUs(); },
                                                       [&] { publisher.OpenPrivacyPage(); }};
    std::array<std::optional<PopupShape>, 2> atRest;
    player->seesOffCards = false;
    for (const Vec2Int& shape : Shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Reshape(shape);
        for (std::size_t i = 0; i < openers.size(); ++i) {
            SCOPED_TRACE(i == 0 ? "rate us" : "privacy");
            openers.at(i)();
            player->Wait(0.5F);
            // Its OK and its cross both close it; OK is the lower.
            const Button* ok = nullptr;
            for (const Button* button : FindAll<Button>()) {
                if (button->object.name == "CloseCard" && (!ok || On(*button).min.y < On(*ok).min.y)) {
                    ok = button;
                }
            }
            ASSERT_NE(ok, nullptr);
            const PopupShape card = ShapeOf(ok->object.Parent()->Require<RectTransform>(), *ok);
            atRest.at(i) = atRest.at(i).value_or(card);
            ExpectFillsTheScreenAsAtRest(card, *atRest.at(i));
            Tap(*ok);
            ASSERT_EQ(publisher.CurrentCard(), PublisherCard::None);
        }
    }
}

TEST_F(ScreenShapesTest, ListsAtRestShowTheNextHeadingWholeCutNoRowOfGearKeepTheirSizesAndUnlockWithinReach) {
    for (const Vec2Int& shape : Shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Reshape(shape);
        Open(LobbyTab::Weapons);
        const WeaponScreenUI& weapons = The<WeaponScreenUI>();
        // The next era's heading shows whole over the shelf, so that a player sees that more eras follow.
        const float shelfTop = On(*The<WeaponUpgradeCard>().object.Parent()->Parent()->Get<RectTransform>()).max.y;
        const Rect heading = On(*weapons.gridYearMaps.at(1).ageLabel->object.Parent()->Get<RectTransform>());
        EXPECT_GE(heading.min.y, shelfTop) << "the next era's heading is hidden or cut by the shelf";
        EXPECT_GE(Units(On(*weapons.gridYearMaps.at(0).weaponCards.at(0)).Size().y), 220) << "the cards shrank";
        Open(LobbyTab::Play);

        Tap(*The<SoldierStandUI>().gearsButton);
        SoldierInventoryUI& inventory = *The<SoldierUpgradeScreenUI>().soldierInventoryUi;
        ASSERT_TRUE(inventory.object.ActiveInHierarchy());
        const Rect window = On(*inventory.scrollContent->object.Parent()->Get<RectTransform>());
        int whole = 0;
        for (const InventoryItem* item : inventory.inventoryItems) {
            if (item->object.ActiveInHierarchy()) {
                const Rect tile = On(*item);
                const bool isInside = tile.min.y >= window.min.y - 0.5F && tile.max.y <= window.max.y + 0.5F;
                EXPECT_TRUE(isInside || tile.max.y <= window.min.y + 0.5F) << "a row half under the button";
                whole += isInside ? 1 : 0;
            }
        }
        EXPECT_GE(whole, 12);

        // A locked item's unlock popup stands over the inventory with its buttons within a thumb's reach.
        Tap(inventory.inventoryItems.at(6)->object.Require<Button>());
        Tap(*inventory.equipButton);
        ASSERT_TRUE(inventory.purchaseVeil->ActiveInHierarchy());
        EXPECT_LE(Units(On(*inventory.adButton).Center().y), 600) << "beyond a thumb's reach";
        EXPECT_GE(On(*inventory.adButton).min.y, window.min.y) << "below the inventory's list";
        inventory.HidePurchaseTypeContainer();

        // The soldier is no smaller than on the screen it was drawn for, and its podium stands whole over the sheet.
        const SoldierUpgradeScreenUI& upgrade = The<SoldierUpgradeScreenUI>();
        EXPECT_GE(upgrade.soldierPosition->transform.LocalScale().y, 1);
        EXPECT_GE(On(*upgrade.soldierPosition).min.y, On(*inventory.selfRectTransform).max.y);
        Tap(*The<SoldierUpgradeScreenUI>().inventoryExitButton);
        if (Player::CanTap(The<SoldierUpgradeScreenUI>().exitButton)) {
            Tap(*The<SoldierUpgradeScreenUI>().exitButton);
        }
    }
}

TEST_F(ScreenShapesTest, TheSoldierStandsOnTheSheetThatIsUpAndGrowsIntoTheRoomOverItClearOfTheItemsPlate) {
    for (const Vec2Int& shape : Shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Reshape(shape);
        Open(LobbyTab::Soldiers);
        Tap(*FindFirst<MiniCard>()->bigCardOpenButton);
        const SoldierUpgradeScreenUI& screen = The<SoldierUpgradeScreenUI>();
        ASSERT_TRUE(screen.statsContainer->ActiveInHierarchy());
        const RectTransform& soldier = *screen.soldierPosition;
        // Over the stats his podium stands on the name, which stands out over the sheet.
        const float name = On(*screen.soldierNameLabel->object.Parent()->Get<RectTransform>()).max.y;
        EXPECT_GE(On(soldier).min.y, name - 0.5F);
        EXPECT_LE(Units(On(soldier).min.y - name), 40) << "a gap between the podium and the name";
        const float overStats = soldier.transform.LocalScale().y;

        // The longest gun, which he holds out to the side where the item's plate stands.
        Tap(*screen.weaponInventoryButton);
        Tap(screen.soldierInventoryUi->inventoryItems.at(3)->object.Require<Button>());
        player->Wait(0.5F);
        const float sheet = On(*screen.soldierInventoryUi->selfRectTransform).max.y;
        EXPECT_GE(On(soldier).min.y, sheet - 0.5F);
        EXPECT_LE(Units(On(soldier).min.y - sheet), 40) << "a gap between the podium and the inventory";
        // The taller inventory leaves him less room, never more.
        EXPECT_LE(soldier.transform.LocalScale().y, overStats);
        EXPECT_GE(soldier.transform.LocalScale().y, 1);
        const Rect plate = On(*screen.itemStatNameLabel->object.Parent()->Get<RectTransform>());
        EXPECT_LE(plate.max.y, On(*screen.selfRectTransform).max.y - HeaderHeight * Canvas::ScaleFactor());
        ForEachShownMesh(*screen.modelSpot->Parent(), [&plate](const MeshRenderer& part) {
            const Bounds box = part.WorldBounds();
            const float apartX = std::max({box.min.x - plate.max.x, plate.min.x - box.max.x, 0.0F});
            const float apartY = std::max({box.min.y - plate.max.y, plate.min.y - box.max.y, 0.0F});
            EXPECT_GE(Units(std::hypot(apartX, apartY)), 36) << part.object.name << " comes near the item's plate";
        });

        Tap(*screen.inventoryExitButton);
        player->Wait(0.5F);
        ASSERT_TRUE(screen.statsContainer->ActiveInHierarchy());
        EXPECT_NEAR(On(soldier).min.y, On(*screen.soldierNameLabel->object.Parent()->Get<RectTransform>()).max.y,
                    Canvas::ScaleFactor() * 40)
            << "back on the name";
        Tap(*screen.exitButton);
        Open(LobbyTab::Play);
    }
}

} // namespace
} // namespace bw
