/*
 * Fills the shop's tab with a card for each chest on offer and builds a single purchase popup that
 * all the cards share. Each card keeps the address of its chest in RewardsData and a link to the
 * popup, and the popup in turn gets the chest screen, so a purchase can lead from card to popup to
 * opening. The popup is therefore built before the cards.
 */
#include "content/meta/rewards/Rewards.h"

#include "content/art/ui/Showcase.h"
#include "content/art/ui/Skins.h"
#include "content/meta/rewards/RewardsData.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/shop/ShopChestButton.h"
#include "meta/shop/ShopScreenUI.h"

#include <set>

namespace bw {
namespace {

// One for each card, by position; RewardsData allows at most three shop chests.
constexpr std::array ShelfColors{Palette::Teal, Palette::Navy, Palette::Purple};
// Serves as the grid's cell, the card's own size and the height from which the chest's growth is
// measured, so the three stay in step.
constexpr Vec2 OfferSize{980, 430};

// The texts and the picture are left blank or provisional, since one panel serves every offer;
// even the popup's title is handed over as the item's name. The caller still has to set
// chestOpeningScreen.
ShopPurchasePanel& BuildPurchasePanel(ShopScreenUI& shop) {
    const Ui::PopupView popup = Ui::AddPopup(Ui::AddScreen(shop, "Purchase", Ui::Order::Popup), "CHEST", {880, 1120},
                                             {.hasClose = true, .grows = Ui::TallPopup});
    auto& panel = popup.object.Add<ShopPurchasePanel>();
    const UiImage& window = Ui::AddShowcase(popup.panel, Placement::Fill({55, 490, 55, 120}));
    panel.itemImg = Ui::AddPicture(window, Ui::Sized(460));
    // 510 is the window's height on a 9:16 screen, 1120 less the insets of 490 and 120; keep it
    // equal to that when either changes.
    Ui::GrowWithRoom(*panel.itemImg, window.rect, 510, Ui::MostPrizeScale);
    Ui::Bob(*panel.itemImg);
    panel.itemNameLabel = popup.title;
    panel.descriptionLabel = Ui::AddNote(popup.panel, Ui::Bottom(0, 370, 740, 190), "");
    panel.closeButton = popup.close;
    panel.shopScreenUI = shop;

    RectTransform& buy = Ui::AddGroup(popup.panel, "Buy", Ui::Bottom(0, 160, 620, 170));
    panel.purchaseButton = Ui::MakeButton(buy);
    // Two badges fill the same button, one with a price and one for a video, and the panel holds
    // each as an object it can switch. The money badge is the one in gemObj.
    const Ui::BadgeView forMoney = Ui::AddBadge(buy, Ui::Fill(), "", Palette::Green);
    panel.gemObj = forMoney.object;
    panel.priceLabel = Ui::AddAmount(forMoney, Ui::At(0, 8, 540, 110), Icon::Money, "").label;
    const Ui::BadgeView forVideo = Ui::AddBadge(buy, Ui::Fill(), "", Palette::Amber);
    panel.adObj = forVideo.object;
    Ui::AddAmount(forVideo, Ui::At(0, 8, 540, 110), Icon::Video, "OPEN");
    return panel;
}

/// One icon for each kind of thing in the chest.
void AddContents(Ui::Parent card, const ConstantChestReward& chest) {
    const StackLayout& row = Ui::AddRow(card, Ui::At(200, 30, 520, 104), 12);
    std::set<Icon> shown;
    for (const ChestRewardData& reward : chest._chestRewards) {
        // insert reports false for an icon already in the set, so rewards of money, a card and
        // money again give two pictures. They keep the order of the rewards, as the set only
        // filters.
        if (const Icon icon = RewardIcon(reward.ItemType); shown.insert(icon).second) {
            Ui::AddPicture(Ui::AddBox(row, Ui::Sized(108), Palette::White.WithAlpha(0.22F), 26), Ui::Sized(90), icon);
        }
    }
}

void AddOffer(Ui::Parent shelf, const ConstantChestReward& chest, Color color, ShopPurchasePanel& panel) {
    UiImage& card = Ui::AddPanel(shelf, Ui::Sized(OfferSize.x, OfferSize.y), color);
    card.object.name = chest.ChestName;
    auto& offer = card.object.Add<ShopChestButton>();
    // Keeps the address, so the chest must be the element inside RewardsData and not a temporary
    // copy.
    offer.chestSO = &chest;
    offer.shopPurchasePanel = panel;
    offer.button = Ui::MakeButton(card);
    // On a taller card the chest grows, and the name and the price move apart.
    RectTransform& showcase = Ui::AddGroup(card, "Chest", Ui::Left(220, 14, 0));
    // The glow, the rays and the picture hang on this one group and scale together. The limit of
    // 1.2 is below the card's own 1.45, so the chest stops growing before the card must.
    Ui::GrowWithRoom(showcase, card.rect, OfferSize.y, 1.2F);
    Ui::AddGlow(showcase, Ui::Sized(420), Palette::White.WithAlpha(0.6F));
    Ui::AddRays(showcase, Ui::Sized(400));
    offer.chestImg = Ui::AddPicture(showcase, Ui::Sized(330));
    Ui::AddLabel(card, Ui::Top(200, 75, 520, 84), chest.ChestName, 64);
    AddContents(card, chest);

    // A price of 0 means that the chest is opened for a video. ReadChest uses 0 when the data
    // gives no price, so leaving the price out has the same effect.
    const bool isForVideo = chest.Price == 0;
    const Ui::BadgeView tag =
        Ui::AddBadge(card, Ui::Bottom(200, 107, 420, 124), "", isForVideo ? Palette::Amber : Palette::Green);
    offer.priceLabel = Ui::AddAmount(tag, Ui::At(0, 6, 380, 84), isForVideo ? Icon::Video : Icon::Money, "").label;
}

} // namespace

void BuildShopScreen(const LobbyShell& shell, ChestOpeningScreen& chests) {
    auto& shop = shell.root.AddChild("Shop").Add<ShopScreenUI>();
    RectTransform& page = AttachToTab(shell, LobbyTab::Shop, shop);
    AddPageTitle(page, "SHOP");
    // The offers grow taller with the screen, rather than leave a band of background under the last.
    GridLayout& shelf = Ui::AddGrid(page, Placement::Fill({.top = PageTitleHeight}), OfferSize, 1, 30);
    shelf.alignment = Anchor::Center;
    shelf.padding = {.bottom = 30, .top = 10};
    // Lets the cells stretch in height alone; the shelf's width has no room for wider ones.
    shelf.keepsShape = false;
    shelf.mostScale = 1.45F;
    ShopPurchasePanel& panel = BuildPurchasePanel(shop);
    panel.chestOpeningScreen = chests;
    shop.shopPurchasePanel = panel;

    // This must stay a reference: the cards keep pointers to its elements.
    const std::vector<ConstantChestReward>& offers = Use<RewardsData>().shopChests;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        AddOffer(shelf, offers[i], ShelfColors.at(i), panel);
    }
}

} // namespace bw
