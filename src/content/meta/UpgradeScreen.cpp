#include "content/meta/UpgradeScreen.h"

#include "content/art/ui/ButtonFace.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "content/art/ui/UiMotion.h"
#include "content/meta/CardParts.h"
#include "content/meta/Podium.h"
#include "core/soldiers/Soldier.h"
#include "core/soldiers/SoldiersHolder.h"
#include "core/util/AdjustRectTransformSize.h"
#include "engine/scene/World.h"
#include "engine/ui/ModelView.h"
#include "meta/shell/BackgroundCanvas.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/InventoryItem.h"
#include "meta/soldiers/LevelUpEffect.h"
#include "meta/soldiers/SoldierInventoryUI.h"
#include "meta/soldiers/SoldierPreviewRotator.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

namespace bw {
namespace {

constexpr int TileColumns = 4;
constexpr float TileGap = 14;
constexpr Vec2 TileSize{238, SoldierInventoryUI::HeightPerItem* TileColumns - TileGap};
/// Room on the inventory's panel above and below its list, which shows whole rows of gear when it is at rest.
constexpr float ListTop = 84;
constexpr float ListBottom = 220;
constexpr int RowsAtRest = 3;
/// The height of the stats' and the inventory's panel; the model has the room above.
constexpr float InventoryHeight = ListTop + ListBottom + RowsAtRest * (TileSize.y + TileGap) - TileGap + 8;
constexpr float StatsHeight = 960;
/// The soldier's name stands on the stats' top edge, so far down, and stands out over it.
constexpr float NameDown = 6;
constexpr float NameHeight = 160;
/// Where the room above the stats ends, so that the model's podium stands whole over the name.
constexpr float StatsFloor = StatsHeight + NameHeight / 2 - NameDown;
/// Its sides are just off the narrowest screen.
constexpr float SheetWidth = 1110;
/// The room above the inventory on a screen of the canvas's own shape.
constexpr float ShowcaseHeight = Canvas::ReferenceSize.y - InventoryHeight - HeaderHeight;
constexpr float MostModelScale = 1.4F;
/// How much more room over the inventory makes the soldier twice his size (over the stats, `ShowcaseHeight` does).
constexpr float InventoryGrowthRoom = 1780;
/// How high the model's box stands over the panels, which leaves its podium whole.
constexpr float ModelLift = 30;
constexpr int GunColumns = 2;
constexpr Vec2 GunTileSize{490, 378};

/// The texts beside the model that describe the selected item.
struct ItemDetails {
    SceneObject& object;
    Text& name;
    Text& quality;
    Text& statName;
    Text& stat;
};

/// A panel that stands on the screen's bottom edge.
RectTransform& AddSheet(Ui::Parent parent, std::string name, float height) {
    const Placement place = Placement::At(Anchor::Bottom, {0, 0}, {SheetWidth, height}, Anchor::Bottom);
    RectTransform& sheet = Ui::AddGroup(parent, std::move(name), place);
    Ui::AddPanel(sheet, Placement::Fill({.bottom = -100}));
    return sheet;
}

LevelUpEffect& AddLevelUpEffect(RectTransform& soldier, std::string_view caption) {
    auto& effect = Ui::AddGroup(soldier, "LevelUp").object.Add<LevelUpEffect>();
    effect.upgradeParticle = AddScreenEffect(effect, Ui::Sized(0), Effect::Upgrade, 120);
    // The light goes behind the model and its caption in front.
    UiImage& rays = Ui::AddImage(soldier, Ui::Sized(1200), Skins::Rays(), Palette::Brass.WithAlpha(0));
    rays.transform.SetSiblingIndex(soldier.object.Find("Model")->transform.SiblingIndex());
    rays.object.SetActive(false);
    effect.lvlUpPanel = rays;
    effect.lvlUpLabel = Ui::AddBadge(rays, Ui::At(0, -290, 520, 124), caption, Palette::Green).rect;
    effect.lvlUpLabel->object.Add<Canvas>(LobbyOrder::Overlay + 1);
    return effect;
}

void AddModel(SoldierUpgradeScreenUI& screen, RectTransform& showcase) {
    // It stands on the room's floor, just over the panels, and grows upwards.
    const Placement floor = Placement::At(Anchor::Bottom, {0, ModelLift}, {900, 700}, Anchor::Bottom);
    RectTransform& slider = Ui::AddGroup(showcase, "Soldier", floor);
    Ui::AddGlow(slider, Ui::Sized(1100), Palette::Blue);
    Ui::AddRays(slider, Ui::Sized(1000), Palette::Water.WithAlpha(0.5F));
    auto& view = Ui::AddGroup(slider, "Model", Ui::At(0, -330, 0)).object.Add<ModelView>(98.0F);
    SceneObject& stand = view.stage.object.AddChild("Podium");
    stand.transform.SetLocalScale({0.9F, 0.6F, 0.9F});
    BuildPodium(stand, 0);
    screen.modelSpot = view.stage.object.AddChild("Spot", {0, PodiumHeight * 0.6F, 0}).transform;
    screen.soldierPosition = slider;

    UiImage& area = Ui::AddBlocker(showcase);
    area.object.name = "Rotator";
    area.object.Add<SoldierPreviewRotator>().SoldierUpgradeScreen = screen;
}

Text& AddStatTile(Ui::Parent sheet, float x, Icon icon, std::string_view name) {
    const Ui::CardView tile = Ui::AddTile(sheet, Ui::Top(x, 284, 300, 300), icon, "0");
    tile.picture.rect.Place(Ui::At(0, 8, 130));
    Ui::AddNote(tile, Ui::Top(0, 42, 260, 50), name, Ui::Size::Small);
    return tile.label;
}

void AddStats(SoldierUpgradeScreenUI& screen) {
    RectTransform& sheet = AddSheet(*screen.selfRectTransform, "Stats", StatsHeight);
    screen.statsContainer = sheet.object;
    screen.soldierNameLabel = Ui::AddBadge(sheet, Ui::Top(0, NameDown, 700, NameHeight), "").label;
    screen.exitButton = Ui::AddCloseButton(sheet, Ui::TopRight(100, 10, 116));
    screen.soldierLvlLabel = AddStatTile(sheet, -324, Icon::Crown, "LEVEL");
    screen.soldierAttackLabel = AddStatTile(sheet, 0, Icon::Damage, "ATTACK");
    screen.soldierHealthLabel = AddStatTile(sheet, 324, Icon::SoldierCard, "CARDS");

    const auto addInventoryButton = [&](float x, std::string text, Icon icon) -> Button& {
        return Ui::AddButton(sheet, Ui::Top(x, 560, 462, 150),
                             {.text = std::move(text), .color = Palette::Blue, .icon = icon})
            .button;
    };
    screen.weaponInventoryButton = addInventoryButton(-243, "GUNS", Icon::SlotWeapon);
    screen.gearInventoryButton = addInventoryButton(243, "GEAR", Icon::SlotHead);

    const Ui::ButtonView upgrade =
        Ui::AddButton(sheet, Ui::Bottom(0, 170, 720, 200), {.text = "UPGRADE", .currency = Icon::Money, .price = "0"});
    screen.upgradeButton = upgrade.button;
    screen.moneySprite = upgrade.currency.object;
    screen.upgradeAmountLabel = upgrade.price;
    screen.needCardLabel = Ui::AddLabel(*upgrade.price.object.Parent(), Ui::Sized(70), "", 50);
    screen.fadeEffect = Ui::AddGlow(upgrade.content, Ui::Left(100, 0, 220), Palette::Brass).object;
    screen.adIcon = Ui::AddPicture(upgrade.content, Ui::Left(100, 0, 110), Icon::Video).object;
    upgrade.object.Require<ButtonFace>().videoMark = screen.adIcon;
}

/// The plate's middle over the inventory on a screen of the canvas's own shape, beside the soldier's chest.
constexpr float PlateRise = 370;
/// How much nearer the header than on such a screen the plate hangs on a taller one.
constexpr float PlateNearerTheHeader = 40;

/// On a taller screen the soldier is larger, and his gun and podium would reach under the plate: it rises by the added
/// height, and a little more, to hang just under the header over them.
ItemDetails AddItemDetails(RectTransform& sheet) {
    UiImage& plate = Ui::AddBox(sheet, Ui::Top(354, -PlateRise, 324, 400), Ui::ShadeColor, 40);
    plate.object.Add<UiMotion>([&sheet](Transform& transform, float) {
        const float added =
            std::max(RectTransform::Of(sheet.transform.Parent()->object).Size().y - Canvas::ReferenceSize.y, 0.0F);
        RectTransform::Of(transform.object)
            .Place(Ui::Top(354, -(PlateRise + added + std::min(added, PlateNearerTheHeader)), 324, 400));
    });
    return {plate.object, Ui::AddLabel(plate, Ui::Top(0, 84, 296, 130), "", 56),
            Ui::AddLabel(plate, Ui::Top(0, 184, 296, 60), "", 46),
            Ui::AddLabel(plate, Ui::Top(0, 266, 296, 50), "", 40),
            Ui::AddLabel(plate, Ui::Top(0, 336, 296, 84), "", 80, Palette::Lime)};
}

InventoryItem& AddItemTile(SoldierInventoryUI& inventory, const ItemDetails& details) {
    UiImage& back = Ui::AddPanel(*inventory.scrollContent, Ui::Sized(TileSize.x, TileSize.y), Palette::White);
    back.object.name = "Item";
    back.object.SetActive(false);
    auto& item = back.object.Add<InventoryItem>();
    Ui::MakeButton(back).onClick.Subscribe(&item, [&inventory, &item] { inventory.OnInventoryItemClick(item); });
    item.background = back;
    item.qualityImage = Ui::AddBox(back, Placement::Fill({16, 88, 16, 16}), Palette::White, 24);
    item.qualityColors = {Ui::QualityColor(0), Ui::QualityColor(1), Ui::QualityColor(2)};
    Ui::AddGlow(*item.qualityImage, Ui::Fill());
    item.itemImage = Ui::AddPicture(*item.qualityImage, Ui::Fill(2));
    item.specialMark = Ui::AddPicture(back, Ui::TopLeft(40, 38, 60), Icon::Crown).object;

    const Placement footer = Ui::Bottom(0, 54, 200, 54);
    const Ui::AmountView price = Ui::AddAmount(back, footer, Icon::Money, "0");
    item.priceParent = price.object;
    item.priceLabel = price.label;
    const Ui::AmountView level = Ui::AddAmount(back, footer, Icon::Lock, "Lv.");
    item.itemRequiredLevelImage = level.object;
    item.itemRequiredLevelLabel = Ui::AddLabel(level, Ui::Sized(54), "0", level.label.style.size);
    item.equipText = Ui::AddLabel(back, footer, "EQUIPPED", 38, Palette::Lime).object;

    item.itemNameLabel = details.name;
    item.itemQualityLabel = details.quality;
    item.itemStatLabel = details.stat;
    return item;
}

void AddPurchasePopup(SoldierInventoryUI& inventory, Ui::Parent screen) {
    // It stands over the inventory, which stands on the bottom edge, so that on a tall screen too its buttons stay
    // within a thumb's reach.
    const Ui::PopupView popup = Ui::AddPopup(screen, "UNLOCK", {820, 640},
                                             {.hasClose = true, .popsIn = false, .y = 580, .anchor = Anchor::Bottom});
    popup.dim.SetAlpha(0.5F);
    inventory.purchaseVeil = popup.object;
    inventory.purchaseTypeContainer = popup.panel;
    const Ui::ButtonView pay =
        Ui::AddButton(popup.panel, Ui::Top(0, 226, 620, 160), {.currency = Icon::Money, .price = "0", .name = "Pay"});
    Ui::AddNote(popup.panel, Ui::Top(0, 352, 200, 60), "or");
    inventory.gemButton = pay.button;
    inventory.requiredGemLabel = pay.price;
    inventory.adButton = Ui::AddVideoButton(popup.panel, Ui::Top(0, 478, 620, 160), "FREE").button;

    inventory.gemButton->onClick.Subscribe(&inventory, &SoldierInventoryUI::TaskOnGemButtonClick);
    inventory.adButton->onClick.Subscribe(&inventory, &SoldierInventoryUI::TaskOnAdButtonClick);
    popup.close->onClick.Subscribe(&inventory, &SoldierInventoryUI::HidePurchaseTypeContainer);
}

std::size_t LongestItemList() {
    std::size_t longest = 0;
    for (const Soldier* soldier : Use<SoldiersHolder>().Soldiers) {
        longest = std::max({longest, soldier->weaponList.size(), soldier->gearList.size()});
    }
    return longest;
}

SoldierInventoryUI& AddInventory(SoldierUpgradeScreenUI& screen) {
    RectTransform& sheet = AddSheet(*screen.selfRectTransform, "Inventory", InventoryHeight);
    sheet.object.SetActive(false);
    auto& inventory = sheet.object.Add<SoldierInventoryUI>();
    inventory.selfRectTransform = sheet;
    const ItemDetails details = AddItemDetails(sheet);
    screen.itemStatNameLabel = details.statName;

    const ScrollView& list =
        Ui::AddScrollGrid(sheet, Placement::Fill({45, ListBottom, 45, ListTop}), TileSize, TileColumns, TileGap);
    auto& grid = list.content.object.Require<GridLayout>();
    grid.fitToContent = false;
    grid.padding = {};
    grid.alignment = Anchor::Top;
    inventory.scrollContent = list.content;
    // The inventory reckons its height in small tiles; this puts it right for the guns before a drag begins.
    list.content.object.Add<AdjustRectTransformSize>();
    // The few guns are shown larger than the many pieces of gear.
    inventory.OnListOpened.Subscribe(&grid, [&grid](bool isWeaponList) {
        grid.columns = isWeaponList ? GunColumns : TileColumns;
        grid.cellSize = isWeaponList ? GunTileSize : TileSize;
        grid.Rebuild();
    });
    std::generate_n(std::back_inserter(inventory.inventoryItems), LongestItemList(),
                    [&] { return &AddItemTile(inventory, details); });
    Ui::AddNote(sheet, Ui::Top(0, 48, 700, 56), "Tap an item to try it on", 42);
    screen.inventoryExitButton = Ui::AddCloseButton(sheet, Ui::TopRight(100, 10, 116));

    const Ui::ButtonView equip =
        Ui::AddButton(sheet, Ui::Bottom(0, 114, 780, 156), {.text = "EQUIP", .currency = Icon::Money, .price = "0"});
    equip.label.style.wrap = false;
    equip.button.onClick.Subscribe(&inventory, &SoldierInventoryUI::TaskOnEquipButtonClick);
    inventory.equipButton = equip.button;
    inventory.equipButtonLabel = equip.label;
    inventory.equipButtonAdsImage = equip.currency.object;
    inventory.itemPriceLabel = equip.price;
    return inventory;
}

/// The room above the panels ends on the sheet that is up: the stats, or the taller inventory, which lifts the room's
/// floor as it rises past the stats and lets it down again as it goes.
void FloorOnTheSheet(RectTransform& showcase, const RectTransform& inventory) {
    showcase.object.Add<UiMotion>([&inventory](Transform& room, float) {
        float floor = StatsFloor;
        if (inventory.object.ActiveSelf()) {
            floor = std::clamp(InventoryHeight + inventory.AnchoredPosition().y, StatsFloor, InventoryHeight);
        }
        RectTransform::Of(room.object).Place(Placement::Fill({.bottom = floor, .top = HeaderHeight}));
    });
}

/// The soldier has his own size in the room over the inventory that a 9:16 screen leaves, and grows into what a taller
/// one has. Over the stats he grows as fast as the room; over the inventory more slowly, since the item's plate stands
/// beside him there and his gun would reach under it. Between the two he changes with the inventory's rise.
void GrowOverTheSheet(RectTransform& soldier, const RectTransform& room, const RectTransform& inventory) {
    soldier.object.Add<UiMotion>([&room, &inventory](Transform& transform, float) {
        float risen = 0;
        if (inventory.object.ActiveSelf()) {
            risen = std::clamp((InventoryHeight + inventory.AnchoredPosition().y - StatsFloor) /
                                   (InventoryHeight - StatsFloor),
                               0.0F, 1.0F);
        }
        const float perUnit = std::lerp(1 / ShowcaseHeight, 1 / InventoryGrowthRoom, risen);
        transform.SetLocalScale(std::clamp(1 + (room.Size().y - ShowcaseHeight) * perUnit, 1.0F, MostModelScale));
    });
}

} // namespace

SoldierUpgradeScreenUI& BuildUpgradeScreen(const LobbyShell& shell) {
    Canvas& canvas = Ui::AddScreen(shell.root, "UpgradeScreen", LobbyOrder::Overlay);
    canvas.object.SetActive(false);
    auto& screen = canvas.object.Add<SoldierUpgradeScreenUI>();
    screen.bottomMenu = shell.bottomMenu;
    screen.bgShadowImage = Ui::AddDim(canvas, 0);
    screen.selfRectTransform = Ui::AddGroup(canvas, "Panel");
    Ui::AddBackdrop(*screen.selfRectTransform, Palette::Navy);

    RectTransform& showcase = Ui::AddGroup(*screen.selfRectTransform, "Showcase",
                                           Placement::Fill({.bottom = InventoryHeight, .top = HeaderHeight}));
    AddModel(screen, showcase);
    AddStats(screen);
    screen.soldierInventoryUi = AddInventory(screen);
    FloorOnTheSheet(showcase, *screen.soldierInventoryUi->selfRectTransform);
    GrowOverTheSheet(*screen.soldierPosition, showcase, *screen.soldierInventoryUi->selfRectTransform);
    screen.levelUpEffect = AddLevelUpEffect(*screen.soldierPosition, "LEVEL UP!");
    screen.soldierInventoryUi->levelUpEffect = AddLevelUpEffect(*screen.soldierPosition, "UNLOCKED!");
    AddPurchasePopup(*screen.soldierInventoryUi, canvas);
    return screen;
}

} // namespace bw
