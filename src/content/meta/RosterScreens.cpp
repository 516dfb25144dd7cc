/*
 * Builds two alternative screens for the soldiers tab, which share the title ribbon with its
 * counter and the scrolling grid of three columns. The soldiers screen is given an empty grid and
 * builders for its cards by number of stars, while the collection screen gets a finished card for
 * each soldier type at once. Both are handed the upgrade screen, which has to be built before
 * them.
 */
#include "content/meta/RosterScreens.h"

#include "content/meta/CardParts.h"
#include "content/meta/SoldierCards.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/BigCard.h"
#include "meta/soldiers/CardIndicatorCollectionUI.h"
#include "meta/soldiers/CollectionScreenUI.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/SoldierCard.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"
#include "meta/soldiers/SoldiersScreenUI.h"

namespace bw {
namespace {

constexpr int Columns = 3;

/// Returns the text that counts the unlocked soldiers.
Text& AddRosterTitle(RectTransform& page, std::string_view title, std::string_view help) {
    const Ui::BadgeView ribbon = AddPageTitle(page, title);
    // The title moves left and narrows to free the ribbon's right end for the counter.
    ribbon.label.rect.Place(Ui::At(-90, 5, 370, 100));
    AddPageHelp(page, help);
    return Ui::AddLabel(Ui::AddBox(ribbon, Ui::Right(110, 6, 156, 72), Ui::ShadeColor), Ui::Fill(6), "", 50);
}

RectTransform& AddRosterGrid(RectTransform& page, Vec2 cell) {
    ScrollView& list = Ui::AddScrollGrid(page, Placement::Fill({.top = PageTitleHeight}), cell, Columns);
    // On a taller screen the cards grow taller, rather than the rows drift apart.
    auto& grid = list.content.object.Require<GridLayout>();
    grid.spacing.y = 36;
    grid.room = list.rect;
    grid.keepsShape = false;
    // A cell 430 units high can thus grow to 580.5 at most.
    grid.mostScale = 1.35F;
    return list.content;
}

// The slot is the grid's cell, and the card and its bar divide it: of 430 units the bar takes the
// lowest 96 and the card has the other 334. Card and bar are then tied to each other, since the
// card reaches its bar through `cardIndicator` and the bar its card through
// `soldierCardContainer`.
SoldierCard& AddCollectionCard(RectTransform& grid, Vec2 cell, CollectionScreenUI& screen) {
    constexpr float BarHeight = 96;
    RectTransform& slot = Ui::AddGroup(grid, "Slot", Ui::Sized(cell.x, cell.y));
    auto& card = Ui::AddGroup(slot, "SoldierCard", Placement::Fill({.bottom = BarHeight})).object.Add<SoldierCard>();
    DressLockableCard(card);

    // Centred at 44, the bar spans -4 to 92, which leaves a gap of 4 under the card.
    RectTransform& footer = Ui::AddGroup(slot, "CardBar", Ui::Bottom(0, BarHeight / 2 - 4, cell.x - 10, BarHeight));
    auto& bar = footer.object.Add<CardIndicatorCollectionUI>();
    const Ui::ButtonView upgrade = DressCardBar(bar, "");
    // The bar has an empty caption, so the icon is set and switched on to take its place.
    upgrade.icon.sprite = IconSprite(Icon::Upgrade);
    upgrade.icon.object.SetActive(true);
    const UiImage& locked = Ui::AddBox(footer, Ui::Sized(cell.x - 40, 62), Ui::ShadeColor);
    Ui::AddLabel(locked, Ui::Fill(4), "LOCKED", Ui::Size::Small, Palette::Silver);
    bar.lockedText = locked.object;
    bar.collectionScreen = screen;
    bar.soldierCardContainer = card.transform;
    bar.upgradeParticle = AddScreenEffect(card, Ui::Sized(0), Effect::Upgrade, 56);
    card.cardIndicator = bar;
    return card;
}

} // namespace

SoldiersScreenUI& BuildSoldiersScreen(const LobbyShell& shell, SoldierUpgradeScreenUI& upgradeScreen) {
    auto& screen = shell.root.AddChild("SoldiersScreen").Add<SoldiersScreenUI>();
    RectTransform& page = AttachToTab(shell, LobbyTab::Soldiers, screen);
    screen.soldierUpgradeScreenUi = upgradeScreen;
    screen.cardsGrid = AddRosterGrid(page, MiniCardSize);
    screen.unlockedSoldierCountLabel = AddRosterTitle(
        page, "SOLDIERS", "Win missions to earn a soldier's cards, then spend them on levels and stars.");
    // Made after the grid and the title, so an opened card is drawn over them, and before the back
    // button, which stays on top.
    screen.bigCardPanel = Ui::AddGroup(page, "BigCardPanel");
    screen.bigCardPanel->object.SetActive(false);

    screen.backButton =
        Ui::AddIconButton(page, Ui::Top(-450, PageTitleHeight / 2, 116), "Back", Icon::ArrowLeft, Palette::Water)
            .button;
    // Going back is the same as a click on the play tab's own menu item, so the menu handles both
    // in one way.
    screen.backButton->onClick.Subscribe(&shell.Tab(LobbyTab::Play), &BottomMenuItem::RaiseClickEvent);

    // Zero is included, because it stands for the locked soldier's card. The builders run after
    // this loop has ended, so they capture `star` by value.
    for (int star = 0; star <= MostStars; ++star) {
        screen.starToMiniCardMap.push_back(
            {star, [star](SceneObject& root) -> MiniCard& { return BuildMiniCard(root, star); }});
        screen.starToBigCardMap.push_back(
            {star, [star](SceneObject& root) -> BigCard& { return BuildBigCard(root, star); }});
    }
    return screen;
}

CollectionScreenUI& BuildCollectionScreen(const LobbyShell& shell, SoldierUpgradeScreenUI& upgradeScreen) {
    constexpr Vec2 Cell{320, 430};
    auto& screen = shell.root.AddChild("CollectionScreen").Add<CollectionScreenUI>();
    RectTransform& page = AttachToTab(shell, LobbyTab::Soldiers, screen);
    screen.soldierUpgradeScreen = upgradeScreen;
    RectTransform& grid = AddRosterGrid(page, Cell);
    screen.unlockedSoldierCountLabel =
        AddRosterTitle(page, "COLLECTION", "Win missions to earn a soldier's cards. An upgrade takes cards and money.");
    // The cards are built alike and carry no soldier type of their own; they differ just by their
    // place in the list.
    for (int index = 0; index < SoldierTypeCount; ++index) {
        screen.soldierCards.emplace_back(AddCollectionCard(grid, Cell, screen));
    }
    return screen;
}

} // namespace bw
