#include "content/soldier_modes/framework/GateOffers.h"

#include "content/run/level_end/OfferPopup.h"
#include "core/soldiers/SoldiersHolder.h"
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

    // On a tall screen the two rows spread over the content's added height, a third of it over, between and under them.
    const StackLayout& gear = Ui::AddRow(view.content, Ui::Top(0, 190, 840, GearTileSize.y), 18);
    Ui::SpreadWithRoom(gear, view.content, ContentSize.y, 1.0F / 3);
    for (SoldierTransitionOffer::Tile& tile : offer._gearTiles) {
        tile = TileOf(Ui::AddCard(gear, Ui::Sized(GearTileSize.x, GearTileSize.y), {}, "", Palette::Gem));
    }

    const StackLayout& rest = Ui::AddRow(view.content, Ui::Bottom(0, 142, 840, SmallTileSize.y), 18);
    Ui::SpreadWithRoom(rest, view.content, ContentSize.y, -1.0F / 3);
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
