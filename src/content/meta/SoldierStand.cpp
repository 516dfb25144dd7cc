/*
 * Builds the soldier's stand in the lobby and the picker that changes who stands on it.
 * BuildSoldierStand receives a place prepared by the caller, turns its empty object into the
 * podium and its area into the button over the soldier, then adds the name plate and the side
 * buttons. The picker is a canvas of its own above the lobby, switched off until it is opened. The
 * stand's component keeps the references that link these parts.
 */
#include "content/meta/SoldierStand.h"

#include "content/meta/CardParts.h"
#include "content/meta/Podium.h"
#include "content/meta/SoldierCards.h"
#include "engine/render/Material.h"
#include "engine/ui/UiShadow.h"
#include "meta/lobby/CardIndicatorUI.h"
#include "meta/lobby/SelectionScreen.h"
#include "meta/lobby/SoldierSelectCard.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/ResourceScreenUI.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

namespace bw {
namespace {

constexpr Vec2 PickerSize{1080, 810};
constexpr Vec2 PickerCardSize{336, 208};

/// Puts the stars, or the mission that unlocks the soldier, beside the portrait, which leaves the name the whole width.
void LayOnItsSide(LockableCard& card, const Ui::CardView& view) {
    const Placement beside = Ui::TopRight(104, 76, 176, 104);
    RectTransform::Of(view.transform.Child(0).object).Place(Placement::Fill({14, 74, 14, 14}));
    view.picture.rect.Place(Ui::TopLeft(96, 70, 128));
    view.label.rect.Place(Ui::Bottom(0, 46, PickerCardSize.x - 30, 56));
    view.label.style.size = 44;
    RectTransform::Of(*card.starsContainer).SetAnchoredPosition({66, 128});
    card.starsContainer->transform.SetLocalScale(0.56F);
    RectTransform::Of(*card.lockIcon).Place(Ui::TopLeft(96, 84, 76));
    card.unlockAtLabel->rect.Place(beside);
    card.unlockAtLabel->style.size = Ui::Size::Small;
}

SoldierSelectCard& AddPickerCard(Ui::Parent grid) {
    auto& card =
        Ui::AddGroup(grid, "PickerCard", Ui::Sized(PickerCardSize.x, PickerCardSize.y)).object.Add<SoldierSelectCard>();
    const Ui::CardView view = DressLockableCard(card);
    LayOnItsSide(card, view);
    card.selectedIcon = Ui::AddPicture(view, Ui::TopRight(24, 24, 72), Icon::Tick).object;
    card.selectionOutline = view.object.Add<UiShadow>();
    card.selectionOutline->color = Palette::Green;
    // Without an offset, the shadow spreads 9 units to each side and becomes an even green
    // outline.
    card.selectionOutline->offset = {0, 0};
    card.selectionOutline->spread = 9;
    return card;
}

SelectionScreen& BuildPicker(const LobbyShell& shell) {
    Canvas& canvas = Ui::AddScreen(shell.root, "Picker", LobbyOrder::Overlay);
    // Switched off before the component is added, so that the picker doesn't come to life while
    // its references are still being filled.
    canvas.object.SetActive(false);
    auto& picker = canvas.object.Add<SelectionScreen>();
    picker.bottomMenu = shell.bottomMenu;
    picker.resourceScreen = shell.header;
    // Lies behind the sheet and over the rest of the lobby, so that taps beside the sheet don't
    // reach what is underneath.
    Ui::AddBlocker(canvas);

    RectTransform& sheet =
        Ui::AddGroup(canvas, "Sheet", Placement::At(Anchor::Bottom, {0, 0}, PickerSize, Anchor::Bottom));
    picker.selfRectTransform = sheet;
    // The panel runs past the screen's sides and bottom, which keeps those edges out of sight. Its
    // top is 50 units below the sheet's, so the title and the DONE button stand across it.
    Ui::AddPanel(sheet, Placement::Fill({-10, -100, -10, 50}));
    Ui::AddBadge(sheet, Ui::Top(-150, 56, 730, 124), "CHOOSE A SOLDIER");
    // Three cards of 336 with two gaps of 14 take 1036 of the 1080 units. In height, three rows
    // take 652 of the 670 between the margins, so the sheet has room for nine soldiers, and more
    // would need a taller one.
    const GridLayout& grid = Ui::AddGrid(sheet, Placement::Fill({.bottom = 10, .top = 130}), PickerCardSize, 3, 14);
    for (int index = 0; index < SoldierTypeCount; ++index) {
        picker.soldierCards.emplace_back(AddPickerCard(grid));
    }
    const Ui::ButtonView done = Ui::AddButton(sheet, Ui::Top(376, 56, 280, 124), {.text = "DONE"});
    done.button.onClick.Subscribe(&picker, &SelectionScreen::CloseScreen);
    return picker;
}

Button& AddKitButton(Ui::Parent parent, float x, Icon icon, const std::string& name) {
    const Ui::ButtonView view = Ui::AddIconButton(parent, Ui::At(x, -392, 176), name, icon);
    // Raises the picture to make room for the name at the button's foot.
    view.icon.transform.Parent()->SetLocalPosition({0, 16, 0});
    Ui::AddLabel(view.content, Ui::Bottom(0, 14, 170, 54), name, 44);
    return view.button;
}

// Needs `stand.controls` to be set already, since the plate and the card bar are built under it.
void AddNamePlate(SoldierStandUI& stand) {
    const Ui::BadgeView plate = Ui::AddBadge(*stand.controls, Ui::At(20, -345, 480, 100), "", Palette::Navy);
    plate.label.rect.Place(Ui::At(30, 5, 360, 80));
    stand.soldierNameLabel = plate.label;
    stand.soldierLvlLabel = AddLevelBadge(plate, Ui::Left(16, 2, 112)).label;

    auto& bar = Ui::AddGroup(*stand.controls, "CardBar", Ui::At(0, -456, 520, 104)).object.Add<CardIndicatorUI>();
    bar.moneyImg = DressCardBar(bar, "UPGRADE").currency.object;
    // The bar and the stand refer to each other, so either can reach the other when the soldier or
    // his cards change.
    bar.soldierStandUi = stand;
    stand.cardIndicator = bar;
}

} // namespace

SoldierStandUI& BuildSoldierStand(const LobbyShell& shell, RectTransform& page, const StandPlace& place,
                                  SoldierUpgradeScreenUI& upgradeScreen) {
    // Laid out for a 9:16 screen and kept at its height above the bottom edge, where the play button is.
    const Placement above = Placement::At(Anchor::Bottom, {0, 0}, Canvas::ReferenceSize, Anchor::Bottom);
    // The offsets below are measured from the middle of this fixed box and not of the page. On a
    // taller screen the plate at -345 therefore keeps its distance from the bottom edge, and the
    // added height stays free above.
    auto& stand = Ui::AddGroup(page, "Stand", above).object.Add<SoldierStandUI>();
    stand.selectionScreen = BuildPicker(shell);
    stand.soldierUpgradeScreenUi = upgradeScreen;

    const Podium podium = BuildPodium(place.podium, MostStars);
    stand.soldierPosition = podium.top;
    // The star meshes are white, so the two materials that follow decide how they look: glowing
    // brass for an active star, dark ink for an inactive one.
    stand.starsMeshRenderer = podium.stars;
    stand.starActiveMat = Material::Lit(Palette::Brass);
    stand.starActiveMat->emission = Palette::Yellow.WithAlpha(0.45F);
    stand.starInactiveMat = Material::Lit(Palette::Ink);

    // The whole area over the soldier takes the tap, and the plus, the arrow and the effects are
    // centred in it. They follow its position and scale in either kind of place.
    stand.button = Ui::MakeButton(place.area);
    stand.plusIcon = Ui::AddPicture(place.area, Ui::Sized(200), Icon::Plus).object;
    stand.selectionArrow = Ui::AddPicture(place.area, Ui::Sized(120), Icon::ArrowDown).rect;
    stand.selectionArrow->object.SetActive(false);
    stand.selectParticle = AddScreenEffect(place.area, Ui::Sized(0), Effect::Sparkle, 150);
    stand.levelUpParticle = AddScreenEffect(place.area, Ui::Sized(0), Effect::Upgrade, 130);

    // The plate and the side buttons are gathered under one object, so they can be shown or hidden
    // together without touching the podium.
    stand.controls = Ui::AddGroup(stand, "Controls").object;
    AddNamePlate(stand);
    stand.gunsButton = AddKitButton(*stand.controls, -400, Icon::SlotWeapon, "GUNS");
    stand.gearsButton = AddKitButton(*stand.controls, 400, Icon::SlotHead, "GEAR");
    return stand;
}

} // namespace bw
