/*
 * Builds the weapons tab as a scrolling list of eras above a fixed shelf of upgrade cards. The
 * eras' grids are added first and the screen then fills them with cards, so both the grids and the
 * card prefab must be set before `CreateWeaponCards`. From then on a motion on the list watches
 * the list's height and, when it changes, picks a new card height and hands it to the grids. The
 * shelf comes after the list because it covers the list's lower edge. The tutorial comes last
 * because it takes the page, the shelf and the cards.
 */
#include "content/meta/WeaponScreen.h"

#include "content/art/ui/ButtonFace.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiMotion.h"
#include "content/meta/CardParts.h"
#include "content/meta/LobbyTuning.h"
#include "content/meta/LobbyTutorials.h"
#include "core/data/WeaponTransferObject.h"
#include "engine/scene/World.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/LobbyPanels.h"
#include "meta/weapons/GridYearMap.h"
#include "meta/weapons/WeaponCard.h"
#include "meta/weapons/WeaponScreenUI.h"
#include "meta/weapons/WeaponUpgradeCard.h"

namespace bw {
namespace {

using Stat = WeaponUpgradeCard::LevelEndStat;

// Four cards and the three gaps between them make 4 * 236 + 3 * 14 = 986, the width `AddAge` gives
// to the heading's picture, so the two have to change together.
constexpr Vec2 CardSize{236, 228};
constexpr int Columns = 4;
constexpr float Gap = 14;
/// An era's heading takes the top of its panel, over its first row of cards; its picture ends so far down.
constexpr float HeadingHeight = 106;
constexpr float HeadingPictureBottom = 94;
constexpr float ShelfHeight = 470;
/// The list reaches this far under the shelf.
constexpr float UnderShelf = 20;
// An era's panel hangs 28 into this gap, which leaves 12 open before the next era begins.
constexpr float EraGap = 40;
/// How far an era's panel reaches below its last row of cards.
constexpr float PanelSkirt = 28;

/// The cards' height for a list of this height: near their own, and such that the list's lower edge, with an era at
/// its top, cuts through a row of cards or falls between two eras, or the shelf's edge falls just under the next era's
/// heading, so that a player sees that more eras follow; never through an era's heading.
float CardHeightFor(float window, int rowsPerEra) {
    // Eras repeat every heading + rows + gap, so the remainder of the window's height tells where
    // in an era its lower edge falls. `intoRows` is negative while that edge is still inside a
    // heading.
    const auto restsWell = [window, rowsPerEra](float height) {
        const float pitch = height + Gap;
        const float rows = static_cast<float>(rowsPerEra) * pitch;
        const float intoRows = std::fmod(window, HeadingHeight + rows + EraGap) - HeadingHeight;
        const float intoCard = std::fmod(intoRows, pitch);
        // A cut through the top 30% or the bottom quarter of a card does not count, nor does one
        // in the gap between two rows.
        const bool cutsARow = intoRows > 0 && intoRows < rows && intoCard > 0.3F * height && intoCard < 0.75F * height;
        // The shelf hides the last 20 of the list, so the edge a player sees is tested separately.
        // At 98 to 106 into an era the heading's picture, which ends at 94, shows whole and no
        // card has begun.
        const float seen = std::fmod(window - UnderShelf, HeadingHeight + rows + EraGap);
        const bool showsTheNextHeading = seen >= HeadingPictureBottom + 4 && seen <= HeadingHeight;
        return cutsARow || showsTheNextHeading || intoRows >= rows + PanelSkirt;
    };
    constexpr float MostChange = 60;
    // Tries the nearest heights first, and of two equally near ones the smaller. With a window of
    // 1000 and two rows per era, 228 puts the edge only 22 into a card. At 212 an era takes 106 +
    // 452 + 40 = 598, so the edge lies 402 into the second one, 296 into its rows and 70 into a
    // card, which is between 63.6 and 159, and 212 is returned.
    for (float change = 0; change <= MostChange; change += 2) {
        for (const float height : {CardSize.y - change, CardSize.y + change}) {
            if (restsWell(height)) {
                return height;
            }
        }
    }
    // Nothing from 168 to 288 rests well, so the cards keep their own height.
    return CardSize.y;
}

// Serves as the screen's card prefab: it shapes the empty object it is given and hands the parts
// to the `WeaponCard`. The whole card is the button.
WeaponCard& BuildWeaponCard(SceneObject& root) {
    root.name = "WeaponCard";
    root.Add<RectTransform>(Ui::Sized(CardSize.x, CardSize.y));
    auto& card = root.Add<WeaponCard>();
    const Ui::CardView view = Ui::AddCard(root, Ui::Fill(), {}, "");
    view.label.style.size = 44;
    card.weaponImage = view.picture;
    card.weaponYearLabel = view.label;
    card.adButton = Ui::MakeButton(root);

    const UiImage& veil = Ui::AddBox(view, Ui::Fill(), Palette::Ink.WithAlpha(0.6F), Skins::SmallPlateRadius);
    Ui::AddPicture(veil, Ui::TopRight(44, 44, 60), Icon::Lock);
    // The veil was added after the label and would dim it, so the label moves behind it in the
    // order and the year stays bright on a locked card.
    view.label.transform.SetSiblingIndex(view.transform.ChildCount());
    card.lockEffect = veil.object;

    const UiImage& frame = Ui::AddFrame(root, Ui::Fill(-4), Palette::Amber);
    const Ui::BadgeView tag = Ui::AddBadge(frame, Ui::TopRight(58, 46, 108, 88), "", Palette::Amber);
    Ui::AddPicture(tag, Ui::At(0, 4, 64), Icon::Video);
    Ui::Pulse(tag);
    // This is the whole amber frame, with the tag and the video picture inside it, so switching it
    // switches all three.
    card.adIcon = frame.object;
    return card;
}

GridYearMap AddAge(RectTransform& column, const WeaponAge& age) {
    const Placement place = Placement::At(Anchor::Top, {0, 0}, {1040, 600}, Anchor::Top);
    GridLayout& grid = Ui::AddGrid(column, place, CardSize, Columns, Gap);
    // Keeps the first row of cards clear of the heading, which belongs to the panel and takes no
    // part in the grid's layout.
    grid.padding.top = HeadingHeight;
    grid.alignment = Anchor::Top;
    UiImage& panel = Ui::AddPanel(grid, Placement::Fill({.bottom = -PanelSkirt}));
    // The panel is a child of the grid only to follow its size; without this it would take the
    // first card's cell.
    panel.rect.ignoreLayout = true;

    const UiImage& heading = Ui::AddImage(panel, Ui::Top(0, HeadingPictureBottom - 44, 986, 88), age.Sprite);
    GridYearMap map;
    map.gridTransform = grid.rect;
    map.ageLabel = Ui::AddLabel(heading, Ui::Left(250, 0, 450, 76), "", 56, Palette::White, Anchor::Left);
    map.yearsLabel = Ui::AddLabel(heading, Ui::Right(330, 0, 300, 60), "", 42, Palette::White, Anchor::Right);
    map.unlockCountLabel =
        Ui::AddLabel(Ui::AddBox(heading, Ui::Right(84, 0, 136, 62), Ui::ShadeColor), Ui::Fill(4), "", 44);
    return map;
}

WeaponUpgradeCard& AddUpgradeCard(Ui::Parent shelf, Stat stat, std::string_view name, Icon icon, int price) {
    const Ui::CardView view = Ui::AddCard(shelf, Ui::Sized(324, 400), icon, "", Palette::Purple, 104);
    view.picture.rect.Place(Ui::Top(0, 136, 130));
    // The card's own label shows the level, so the name needs a second one.
    Ui::AddLabel(view, Ui::Top(0, 46, 280, 52), name, 44);
    auto& card = view.object.Add<WeaponUpgradeCard>();
    card.stat = stat;
    card.price = price;
    card.statLvlLabel = view.label;

    const Ui::ButtonView buy = Ui::AddButton(
        view, Ui::Bottom(0, 76, 288, 112), {.icon = Icon::Video, .currency = Icon::Money, .price = "0", .name = "Buy"});
    card.upgradeButton = buy.button;
    card.priceLabel = buy.price;
    card.adIcon = buy.icon.object;
    // The same video icon goes to the card and to the button's face, so both work on one object.
    buy.object.Require<ButtonFace>().videoMark = buy.icon.object;

    card.upgradeParticle = AddScreenEffect(view, Ui::Top(0, 130, 0), Effect::Upgrade, 60);
    card.upgradeParticle->attractor = view.label.transform;
    card.upgradeParticle->object.Add<UIParticleMovement>().ParticleAttractor = view.label.transform;
    // Added last so that it covers the whole card, the buy button included. It starts switched
    // off.
    card.tutorialDisableMask =
        Ui::AddBox(view, Ui::Fill(), Palette::Ink.WithAlpha(0.7F), Skins::SmallPlateRadius).object;
    card.tutorialDisableMask->SetActive(false);
    return card;
}

} // namespace

void BuildWeaponScreen(const LobbyShell& shell) {
    auto& screen = shell.root.AddChild("WeaponScreen").Add<WeaponScreenUI>();
    RectTransform& page = AttachToTab(shell, LobbyTab::Weapons, screen);
    ScrollView& list =
        Ui::AddScrollColumn(page, Placement::Fill({0, ShelfHeight - UnderShelf, 0, PageTitleHeight}), EraGap);
    auto& column = list.content.object.Require<StackLayout>();
    // The last panel's skirt takes 28 of this and the shelf covers 20, so 22 stay free below the
    // last era when the list is scrolled to its end.
    column.padding = {.bottom = 70};
    screen.gridContainerLayoutGroup = column;
    screen.weaponCardPrefab = BuildWeaponCard;
    for (const WeaponAge& age : WeaponTransferObject::Instance()->WeaponAges) {
        screen.gridYearMaps.push_back(AddAge(list.content, age));
    }
    screen.CreateWeaponCards();
    // `arranged` keeps the last height seen, so the grids are laid out again only when it changes.
    // It starts at 0, which makes the first real height count as a change. The motion holds
    // `screen` by reference, so the screen must outlive the list.
    list.object.Add<UiMotion>([&screen, arranged = 0.0F](Transform& window, float) mutable {
        const float height = RectTransform::Of(window.object).Size().y;
        if (std::exchange(arranged, height) == height || screen.gridYearMaps.empty()) {
            return;
        }
        const GridYearMap& first = screen.gridYearMaps.front();
        // Rounds up, so that 10 cards in 4 columns give 13 / 4 = 3 rows. The first era's count
        // stands for all of them.
        const int rows = (static_cast<int>(first.weaponCards.size()) + Columns - 1) / Columns;
        const float cardHeight = CardHeightFor(height, rows);
        for (const GridYearMap& age : screen.gridYearMaps) {
            age.gridTransform->object.Require<GridLayout>().cellSize.y = cardHeight;
            age.AdjustGridSize();
        }
    });
    AddPageTitle(page, "WEAPONS");
    AddPageHelp(page, "Every bullet that reaches the finish adds to your weapon's year. New years bring new weapons.");

    RectTransform& shelf = Ui::AddGroup(page, "Upgrades", Placement::BottomBand(ShelfHeight));
    Ui::AddPanel(shelf, Placement::Fill({-60, -100, -60, 0}), Palette::Darker(Palette::Navy, 0.5F));
    const StackLayout& row = Ui::AddRow(shelf, Ui::At(0, 6, 1040, 400));
    const LobbyTuning& tuning = Use<LobbyTuning>();
    // The order matters: the year card is picked by its index below, and the tutorial receives the
    // same array.
    const std::array cards{&AddUpgradeCard(row, Stat::FireRate, "FIRE RATE", Icon::FireRate, tuning.fireRatePrice),
                           &AddUpgradeCard(row, Stat::StartYear, "YEAR", Icon::Calendar, tuning.startYearPrice),
                           &AddUpgradeCard(row, Stat::FireRange, "RANGE", Icon::Range, tuning.fireRangePrice)};
    // A year more may reach the next weapon.
    cards[1]->ActionOnClick.Subscribe(&screen, &WeaponScreenUI::UpdateWeaponCards);
    BuildWeaponTutorial(shell, page, shelf, cards);
}

} // namespace bw
