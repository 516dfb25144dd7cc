/*
 * Builds the frame that both lobbies share and offers the helpers with which each screen is fitted
 * into it. BuildLobbyShell creates the scene's managers first and then the chest, fade,
 * background, header and tab bar, and returns references to the parts that screens need later. A
 * screen then joins through AttachToTab, which links it to its tab and returns the page to build
 * on. Tabs are found by position, so TabLooks, the bar's items and LobbyTab must all keep one
 * order.
 */
#include "content/meta/LobbyShell.h"

#include "content/art/EffectShapes.h"
#include "content/art/Treasures.h"
#include "content/art/sound/Sounds.h"
#include "content/art/ui/Fades.h"
#include "content/art/ui/Showcase.h"
#include "content/art/ui/Skins.h"
#include "content/meta/LobbyTuning.h"
#include "core/tweens/GenericTweenUI.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/World.h"
#include "engine/ui/UiShadow.h"
#include "meta/lobby/MoneyChestUI.h"
#include "meta/shell/BackgroundCanvas.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/InfoButton.h"
#include "meta/shell/MainScreenResourceUI.h"
#include "meta/shell/ResourceScreenUI.h"
#include "meta/shell/ScreenUI.h"

#include <fmt/core.h>

namespace bw {
namespace {

struct TabLook {
    std::string_view name;
    Icon icon;
};

// Indexed by LobbyTab, so the order must match that enum: LobbyTab::Play is 2 and gives BATTLE.
constexpr std::array<TabLook, 5> TabLooks{{{"SHOP", Icon::Shop},
                                           {"SOLDIERS", Icon::Soldiers},
                                           {"BATTLE", Icon::Battle},
                                           {"WEAPONS", Icon::Weapons},
                                           {"BASE", Icon::Base}}};

/// A faint row of emblems, enough to cross the widest screen.
Transform& AddEmblemRow(Ui::Parent parent, int row) {
    constexpr float Pitch = 300;
    constexpr int Reach = 2;
    // Even rows are shifted by 75 and odd ones by -75, so neighbouring rows lie 150 apart, half of
    // the pitch, and the stars are staggered. This holds below the middle too, where `row % 2` is
    // -1 for odd rows and so still not 0.
    RectTransform& line =
        Ui::AddGroup(parent, "Emblems", Ui::At(row % 2 == 0 ? 75 : -75, Pitch * static_cast<float>(row), 0));
    for (int column = -Reach; column <= Reach; ++column) {
        Ui::AddImage(line, Ui::At(Pitch * static_cast<float>(column), 0, 84), EffectShapes::Star(),
                     Palette::White.WithAlpha(0.09F));
    }
    return line.transform;
}

BackgroundCanvas& BuildBackground(SceneObject& root) {
    constexpr int RowsEachWay = 4;
    Canvas& canvas = Ui::AddScreen(root, "Background", Ui::Order::Backdrop);
    auto& background = canvas.object.Add<BackgroundCanvas>();
    UiImage& pattern = Ui::AddBackdrop(canvas);
    background.img = pattern;
    background._background = pattern.object.Parent();
    background._checkerParent = Ui::AddGroup(canvas, "Rows").object;
    background.x = background.y = 0.06F;
    background.rowScaleAmount = 1.08F;
    background.rowScaleTime = 2;
    background.delayBetweenRowScales = 0.25F;
    // Nine rows from -4 to 4, which at a pitch of 300 reach from -1200 to 1200 around the middle.
    // They are listed from the lowest offset to the highest.
    for (int row = -RowsEachWay; row <= RowsEachWay; ++row) {
        background.rowTransforms.emplace_back(AddEmblemRow(*background._checkerParent, row));
    }
    return background;
}

ResourceScreenUI& BuildHeader(SceneObject& root) {
    Canvas& canvas = Ui::AddScreen(root, "Header", Ui::Order::Header);
    auto& header = canvas.object.Add<ResourceScreenUI>();
    // The pills fill the row almost fully: 350, 300 and 280 with two gaps of 36 make 1002 of its
    // 1040 units. A wider pill or gap soon outgrows it.
    const StackLayout& row = Ui::AddRow(canvas, Ui::Top(0, HeaderHeight / 2 + 4, 1040, 84), 36);
    header.moneyCountLabel = Ui::AddPill(row, Ui::Sized(350, 84), Icon::Money).label;
    header.gemCountLabel = Ui::AddPill(row, Ui::Sized(300, 84), Icon::Diamond).label;
    const Ui::AmountView cards = Ui::AddPill(row, Ui::Sized(280, 84), Icon::SoldierCard);
    // Cards are counted by a component of their own on the pill, while money and gems belong to
    // the header's.
    cards.object.Add<MainScreenResourceUI>().cardResourceLabel = cards.label;
    return header;
}

BottomMenuItem& AddTab(Ui::Parent row, const TabLook& look) {
    RectTransform& rect = Ui::AddGroup(row, fmt::format("Tab {}", look.name), Ui::Sized(212, TabBarHeight));
    auto& tab = rect.object.Add<BottomMenuItem>();
    // Stays true while the tab has no screen; AttachToTab clears it, which unlocks the tab.
    tab.unlockPage = true;
    tab.lockIcon = IconSprite(Icon::Lock);
    tab.button = Ui::MakeButton(rect);
    tab.selectionStartPos = {0, -110};
    tab.selectionEndPos = {0, -50};
    tab.iconStartPos = {0, 18};
    tab.iconEndPos = {0, 46};
    tab.iconScaleEnd = Vec3(1.32F);
    tab.textJumpPoint = {0, -62};
    tab.textEndPoint = {0, -70};
    tab.fadeInTime = tab.fadeOutTime = 0.15F;

    // Starts transparent and at the low position, as on a tab that is not selected. The plate is
    // 370 high, so its top lies 75 above the tab's middle at the start and 135 at the end
    // position, which is 29 over the edge of the bar. The rest hangs below, so no lower edge
    // shows.
    UiImage& plate = Ui::AddImage(rect, Ui::At(0, tab.selectionStartPos.y, 222, 370), Skins::Plate(Palette::Blue, true),
                                  Palette::White.WithAlpha(0));
    tab.selectionSprites = {plate};
    tab.selectionSpriteRootTransform = plate.rect;
    // Picture and label start empty: `look` only names the object here, and AttachToTab passes the
    // real name and icon to the screen.
    tab.screenIcon = Ui::AddPicture(rect, Ui::At(0, tab.iconStartPos.y, 124));
    tab.screenIconShadow = tab.screenIcon->object.Add<UiShadow>();
    tab.screenIconShadow->color = Palette::Ink.WithAlpha(0.35F);
    tab.screenIconShadow->SetEnabled(false);
    tab.screenNameLabel = Ui::AddLabel(rect, Ui::At(0, tab.textEndPoint.y, 190, 50), "", 38);
    tab.notificationObj = Ui::AddNotice(*tab.screenIcon, 56).object;
    tab.notificationObj->SetActive(false);
    return tab;
}

BottomMenuUI& BuildTabBar(SceneObject& root) {
    // The plate reaches below the screen, for phones on which the bar stands higher.
    constexpr Padding Overhang{-60, -160, -60, 0};
    Placement band = Placement::BottomBand(TabBarHeight);
    band.pivot = Anchor::Center;
    RectTransform& rect = Ui::AddGroup(Ui::AddScreen(root, "TabBar", LobbyOrder::TabBar), "Bar", band);
    Ui::AddPanel(rect, Placement::Fill(Overhang), Palette::Navy);

    auto& bar = rect.object.Add<BottomMenuUI>();
    bar.rectTransform = rect;
    bar.canvasGroup = rect.object.Add<CanvasGroup>();
    bar.audioSource = rect.object.Add<AudioSource>();
    bar.audioSource->clip = SoundClip(Sound::Click);
    const StackLayout& row = Ui::AddRow(rect, Ui::Fill(), 0);
    // Adding the tabs in the order of TabLooks is what lets the lines below, and LobbyShell::Tab,
    // look them up by LobbyTab.
    for (const TabLook& look : TabLooks) {
        bar.menuItems.emplace_back(AddTab(row, look));
    }
    bar.selectedItem = bar.menuItems.at(static_cast<std::size_t>(LobbyTab::Play));
    bar.baseBuildingMenuItem = bar.menuItems.at(static_cast<std::size_t>(LobbyTab::Base));
    return bar;
}

void BuildMoneyChest(SceneObject& root) {
    Canvas& canvas = Ui::AddScreen(root, "MoneyChest", Ui::Order::Popup);
    auto& chest = canvas.object.Add<MoneyChestUI>();
    // Must be set before the popup is filled, since the amount label further down is written from
    // it.
    chest.moneyAmount = Use<LobbyTuning>().moneyChestAmount;

    const Ui::PopupView popup =
        Ui::AddPopup(canvas, "MORE MONEY", {860, 1040}, {.hasClose = true, .grows = Ui::TallPopup});
    const UiImage& window = Ui::AddShowcase(popup.panel, Placement::Fill({55, 430, 55, 120}));
    RectTransform& prize = Ui::AddGroup(window, "Prize", Ui::Sized(750, 490));
    Ui::GrowWithRoom(prize, window.rect, 490, Ui::MostPrizeScale);
    Ui::AddPicture(prize, Ui::At(-50, 10, 440), ChestPicture(ChestTrim::Army));
    auto& swell = Ui::AddPicture(prize, Ui::At(170, -90, 260), Icon::MoneyPile).object.Add<GenericTweenUI>();
    // Position is left alone and the scale loops up to 1.1, so that the money pile swells in
    // place.
    swell.posChange = false;
    swell.scaleChange = swell.canLoop = true;
    swell.endScale = Vec3(1.1F);
    swell.animationTime = 0.6F;
    swell.animationEase = Ease::InOutSine;
    Ui::AddAmount(popup.panel, Ui::Bottom(0, 344, 600, 110), Icon::Money, fmt::format("+{}", chest.moneyAmount));
    chest.adButton = Ui::AddVideoButton(popup.panel, Ui::Bottom(0, 170, 620, 170), "GET IT").button;
    chest.closeButton = popup.close;
    // The component sits on the canvas and the popup is a child, so switching the popup off leaves
    // the component's own object active.
    chest.panel = popup.object;
}

} // namespace

// Relies on the items being in LobbyTab order; `at` throws if the bar holds too few.
BottomMenuItem& LobbyShell::Tab(LobbyTab tab) const {
    return *bottomMenu.menuItems.at(static_cast<std::size_t>(tab));
}

LobbyShell BuildLobbyShell(SceneObject& root) {
    // First the save manager and the roster, then the dressed soldiers, which the screens ask for when they open.
    const SceneBasics basics = BuildSceneBasics(root);
    basics.camera.object.Require<CameraBrain>().defaultBlend.style = BlendStyle::Cut;
    BuildSoldierWardrobe(root);
    BuildMoneyChest(root);
    Ui::AddOpeningFade(root);
    // A braced list is evaluated from left to right, so background, header and tab bar are created
    // in this order. Turning it into an ordinary function call would lose that guarantee.
    return {root, basics, BuildBackground(root), BuildHeader(root), BuildTabBar(root)};
}

RectTransform& AttachToTab(const LobbyShell& shell, LobbyTab tab, ScreenUI& screen) {
    const TabLook& look = TabLooks.at(static_cast<std::size_t>(tab));
    screen.Name = look.name;
    screen.Icon = IconSprite(look.icon);
    // Switched off before its canvas is built, so that whatever the caller adds to the page lies
    // under an inactive object and starts when the tab is first opened.
    screen.object.SetActive(false);
    shell.Tab(tab).screen = screen;
    shell.Tab(tab).unlockPage = false;
    // Header and tab bar take 136 and 212 units, so a canvas 2000 high leaves a page of 1652.
    return Ui::AddGroup(Ui::AddScreen(screen, "Canvas", Ui::Order::Screen), "Page",
                        Placement::Fill({.bottom = TabBarHeight, .top = HeaderHeight}));
}

Ui::BadgeView AddPageTitle(Ui::Parent page, std::string_view title) {
    // Centred in the strip that PageTitleHeight reserves: a ribbon of 132 in 150 units leaves 9
    // above and below.
    return Ui::AddBadge(page, Ui::Top(0, PageTitleHeight / 2, 620, 132), title, Palette::Copper);
}

void AddPageHelp(Ui::Parent page, std::string_view help) {
    RectTransform& corner = Ui::AddGroup(page, "Help", Ui::Top(450, PageTitleHeight / 2, 116));
    auto& info = corner.object.Add<InfoButton>();
    info._button = Ui::AddIconButton(corner, Ui::Fill(), "Info", Icon::Info, Palette::Water).button;

    // Pins the bubble's top right corner 16 below the button's bottom right one. The bubble is far
    // wider than the button, and so it grows to the left, into the page.
    const Placement below = Placement::At(Anchor::BottomRight, {0, -16}, {820, 260}, Anchor::TopRight);
    const Ui::BadgeView bubble = Ui::AddBubble(corner, below, help, Ui::Tail::None);
    bubble.label.style.size = 46;
    // A canvas of its own lifts the bubble to the Hint order, above the page's other content and
    // the tab bar.
    bubble.object.Add<Canvas>(LobbyOrder::Hint);
    info._infoParent = bubble.transform;
}

} // namespace bw
