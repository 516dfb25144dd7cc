#include "content/soldier_modes/framework/GateOffers.h"

#include "content/art/ui/UiMotion.h"
#include "content/run/level_end/OfferPopup.h"
#include "core/soldiers/SoldiersHolder.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "soldier_modes/framework/gate/SoldierTransitionOffer.h"
#include "soldier_modes/framework/gate/SoldierTransitionWeaponOffer.h"

namespace bw {
namespace {

constexpr Vec2 GearTileSize{264, 320};
constexpr Vec2 SmallTileSize{194, 264};

constexpr Vec2 PanelSize{880, 1080};
constexpr float WindowHeight = 500;
constexpr float MostWeaponScale = 1.2F;
/// The loot's small tiles stand in two rows of two, and grow up to this much, once the content is tall enough for such
/// rows to be clearly larger than one row of four, which the width holds at their size.
constexpr float MostSmallTileScale = 1.3F;
constexpr float LeastTwoRowScale = 1.1F;

void AddWeaponWindow(SoldierTransitionWeaponOffer& offer, RectTransform& panel) {
    // The window takes what a taller panel adds, and the weapon grows into it as far as its width allows.
    UiImage& window =
        Ui::AddBox(panel, Placement::Fill({50, PanelSize.y - 120 - WindowHeight, 50, 120}), Palette::Navy, 44);
    RectTransform& lit = Ui::AddGroup(window, "Light", Ui::Fill(10));
    lit.object.Add<RectMask>();
    Ui::AddRays(lit, Ui::Sized(820));
    RectTransform& floating = Ui::AddGroup(window, "Weapon", Ui::At(0, 36, 600, 400));
    Ui::GrowWithRoom(floating, window.rect, WindowHeight, MostWeaponScale);
    Ui::Bob(floating);
    offer._weaponImage = Ui::AddPicture(floating, Ui::Fill());
    offer._weaponName = Ui::AddLabel(window, Ui::Bottom(0, 60, 720, 80), "", Ui::Size::Heading);
}

void AddPowerRow(SoldierTransitionWeaponOffer& offer, RectTransform& panel) {
    UiImage& row = Ui::AddBox(panel, Ui::Bottom(0, PanelSize.y - 710, 780, 130));
    Ui::AddNote(row, Ui::Left(130, 0, 200, 70), "POWER");
    offer._soldierPower = Ui::AddAmount(row, Ui::At(-10, 0, 240, 90), Icon::Damage, "").label;
    offer._weaponPower = Ui::AddBadge(row, Ui::Right(140, 0, 240, 100), "", Palette::Green).label;
}

SoldierTransitionOffer::Tile TileOf(const Ui::CardView& view) {
    return {view.object, view.picture, view.label};
}

} // namespace

SoldierTransitionWeaponOffer& BuildWeaponOffer(SceneObject& root) {
    auto& offer = root.Add<SoldierTransitionWeaponOffer>();
    const Ui::PopupView popup = Ui::AddPopup(Ui::AddScreen(root, "WeaponOffer", Ui::Order::Popup), "NEW WEAPON",
                                             PanelSize, {.hasClose = true, .popsIn = false, .grows = Ui::TallPopup});
    offer._offerCanvas = popup.object;
    offer._offerParent = popup.panel.transform;
    offer._dimButton = Ui::MakeButton(popup.dim);
    offer._dimButton->pressedScale = 1;
    offer._closeButton = popup.close;
    popup.panel.object.SetActive(false);
    popup.dim.object.SetActive(false);

    AddWeaponWindow(offer, popup.panel);
    AddPowerRow(offer, popup.panel);
    const Ui::ButtonView gems = Ui::AddButton(popup.panel, Ui::Bottom(-200, 165, 380, 170),
                                              {.color = Palette::Blue, .icon = Icon::Diamond, .name = "Diamonds"});
    gems.label.object.SetActive(true);
    offer._unlockWeaponWithGem = gems.button;
    offer._gemCost = gems.label;
    offer._unlockWeaponWithAd = Ui::AddVideoButton(popup.panel, Ui::Bottom(200, 165, 380, 170), "FREE").button;
    return offer;
}

PopUpOffer& BuildLootOffer(SceneObject& root) {
    constexpr Vec2 ContentSize{840, 654};
    const OfferView view = AddOfferView(
        root, {.title = "MISSION LOOT", .acceptText = "TAKE ALL", .contentSize = ContentSize, .growsTall = true});
    PopUpOffer& popup = WireOffer(root, PopUpOffer::PopupType::DoubleStar, view);
    auto& offer = root.Add<SoldierTransitionOffer>();
    offer._gearsToOffer = Use<SoldiersHolder>().SharedGear();

    // The gear stands at the top. On a tall screen the cards and rewards under it take the content's added height in
    // two rows of two larger tiles, rather than one row of four with bands of bare panel over and under it; what their
    // rows leave over goes a third over the gear, a third between and a third under them.
    constexpr float GearBottom = 190 + GearTileSize.y / 2;
    constexpr float RowGap = 18;
    StackLayout& gear = Ui::AddRow(view.content, Ui::Top(0, 190, 840, GearTileSize.y), RowGap);
    for (SoldierTransitionOffer::Tile& tile : offer._gearTiles) {
        tile = TileOf(Ui::AddCard(gear, Ui::Sized(GearTileSize.x, GearTileSize.y), {}, "", Palette::Gem));
    }

    GridLayout& rest =
        Ui::AddGrid(view.content, Placement::Fill({0, 10, 0, GearBottom + 30}), SmallTileSize, 4, RowGap);
    rest.alignment = {0.5F, 1.0F / 3};
    rest.mostScale = MostSmallTileScale;
    rest.object.Add<UiMotion>([&rest](Transform&, float) {
        const bool inTwoRows = rest.rect.Size().y >= 2 * SmallTileSize.y * LeastTwoRowScale + RowGap;
        if (const int columns = inTwoRows ? 2 : 4; columns != rest.columns) {
            rest.columns = columns;
            rest.Rebuild();
        }
    });
    gear.object.Add<UiMotion>([&rest, moved = 0.0F](Transform& transform, float) mutable {
        const auto shown = std::ranges::count_if(rest.transform.Children(),
                                                 [](const Transform* tile) { return tile->object.ActiveSelf(); });
        const int count = static_cast<int>(shown);
        const int perRow = rest.ColumnsFor(count);
        const float rows = static_cast<float>((count + perRow - 1) / perRow);
        const float block = rows * rest.CellSizeNow().y + std::max(rows - 1, 0.0F) * RowGap;
        const float down = std::max(rest.rect.Size().y - block, 0.0F) / 3;
        transform.SetLocalPosition(transform.LocalPosition() - Axis::Up * (down - std::exchange(moved, down)));
    });
    const Placement small = Ui::Sized(SmallTileSize.x, SmallTileSize.y);
    for (SoldierTransitionOffer::Tile& tile : offer._cardTiles) {
        tile = TileOf(Ui::AddCard(rest, small, {}, ""));
    }
    const Ui::CardView buttons = Ui::AddTile(rest, small, Icon::MergeButton, "");
    offer._buttonImage = buttons.picture;
    offer._buttonOfferText = buttons.label;
    offer._moneyAmountText = Ui::AddTile(rest, small, Icon::Money, "").label;
    return popup;
}

} // namespace bw
