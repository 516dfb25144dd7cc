/*
 * Builds one chest screen first and then the shop, the base, the wheel and the main screen's
 * reward widgets around it, so that whatever hands out a chest shares that screen. The widget
 * functions put a component on an object and store the labels, buttons and pictures they make in
 * its fields: layout is decided here, behaviour in the components. Numbers and chests come from
 * RewardsData. The golden chest counter and the skull bar keep addresses into it, so it must
 * outlive them.
 */
#include "content/meta/rewards/Rewards.h"

#include "content/art/ui/Showcase.h"
#include "content/art/ui/Skins.h"
#include "content/core/SoldierModels.h"
#include "content/meta/rewards/RewardsData.h"
#include "engine/ui/Slider.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/events/GameEventsUI.h"
#include "meta/events/SkullBar.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shop/GoldenAdCounter.h"
#include "meta/wheel/DailyWheelButton.h"

namespace bw {
namespace {

/// Where a widget's caption, bar or button goes.
const Placement WidgetFooter = Ui::Bottom(0, 26, WidgetSize.x, 60);

// The base refers to the widget's whole group, the field to the picture alone, so callers can hang
// parts on the one and animate or repaint the other.
struct Widget : Ui::Element {
    UiImage& picture;
};

// The plate hangs from the top edge, which leaves the strip at WidgetFooter free for the caller's
// badge or bar. An empty picture is accepted: AddEventWidget passes one and sets the sprite later.
Widget AddWidget(Ui::Parent column, std::string name, const Ui::Picture& picture, Color color) {
    RectTransform& rect = Ui::AddGroup(column, std::move(name), Ui::Sized(WidgetSize.x, WidgetSize.y));
    const UiImage& plate = Ui::AddImage(rect, Ui::Top(0, 88, 176), Skins::Plate(color, true));
    return {rect, Ui::AddPicture(plate, Ui::At(0, 10, 136), picture)};
}

void AddWheelWidget(Ui::Parent column, DailyWheel& wheel) {
    const Widget widget = AddWidget(column, "WheelWidget", Icon::Wheel, Palette::Gem);
    Ui::Spin(widget.picture);
    Ui::AddBadge(widget, WidgetFooter, "SPIN");
    auto& opener = widget.object.Add<DailyWheelButton>();
    opener.button = Ui::MakeButton(widget);
    opener.notice = Ui::AddNotice(widget, 56).object;
    opener.wheel = wheel;
}

// The counter takes the chest by address, so `data` must stay a reference to the service; a local
// copy would leave the pointer dangling.
void AddGoldenChestWidget(Ui::Parent column, ScreenUI& screen, ChestOpeningScreen& chests) {
    const RewardsData& data = Use<RewardsData>();
    const Widget widget = AddWidget(column, "GoldenChest", data.goldenChest.ChestSprite, Palette::Amber);
    auto& counter = widget.object.Add<GoldenAdCounter>();
    counter._adGoal = data.goldenAdGoal;
    counter._chestReward = &data.goldenChest;
    counter._chestOpeningScreen = chests;
    counter._currentScreen = screen;

    const Ui::BarView bar = Ui::AddBar(widget, WidgetFooter, Palette::Amber, 0, "0");
    Ui::AddPicture(widget, Ui::TopLeft(22, 14, 70), Icon::Video);
    counter._counterText = bar.label;
    counter._countSlider = bar.object.Add<Slider>(bar.fill);

    // The claim group has its own button and its badge takes the same footer as the bar, so the
    // two are meant for different states of the widget. The button sits on the group, not on the
    // widget, and so exists for touches only while the group is active.
    RectTransform& claim = Ui::AddGroup(widget, "ClaimGoldenChest");
    Ui::Pulse(Ui::AddBadge(claim, WidgetFooter, "OPEN", Palette::Green));
    Ui::AddNotice(claim, 56);
    counter._claimButton = Ui::MakeButton(claim);
}

void AddSkullBar(const MainScreen& main, ChestOpeningScreen& chests) {
    const RewardsData& data = Use<RewardsData>();
    auto& skulls = main.banner.object.Add<SkullBar>();
    for (const int threshold : data.skullThresholds) {
        // One entry for each threshold, in the order of the data; ReadCounts has made sure that
        // there is at least one and that each is 1 or more.
        skulls.skullGiftMaps.push_back({threshold});
    }
    skulls.chestOpeningScreen = chests;
    skulls.screenComesFrom = main.screen;
    skulls.chestReward = &data.skullChest;

    const Ui::BarView bar = Ui::AddBar(main.banner, Ui::Sized(500, 62), Palette::Red, 0, "0");
    skulls.fillImg = bar.fill;
    skulls.countLabel = bar.label;
    const UiImage& emblem = Ui::AddPicture(bar, Ui::Left(-6, 0, 100), Icon::Skull);
    Ui::AddPicture(bar, Ui::Right(-14, 4, 120), data.skullChest.ChestSprite);
    // The gift lies over the plain chest picture at the bar's right end and brings rays, a notice
    // and the only button. It is switched off once it is complete, so the bar starts with nothing
    // to claim.
    RectTransform& gift = Ui::AddGroup(bar, "SkullGift", Ui::Right(-14, 4, 150));
    Ui::AddRays(gift, Ui::Sized(230));
    Ui::Pulse(Ui::AddPicture(gift, Ui::Sized(136), data.skullChest.ChestSprite));
    Ui::AddNotice(gift, 52);
    skulls.giftButton = Ui::MakeButton(gift);
    gift.object.SetActive(false);

    // It lets touches through, so that it never holds up a tutorial or a player in a hurry.
    Canvas& flight = Ui::AddScreen(main.screen, "SkullFlight", LobbyOrder::Hint);
    skulls.dim = Ui::AddDim(flight);
    skulls.dim->raycastTarget = false;
    skulls.dim->object.SetActive(false);
    skulls.skullBarAnimationRect = Ui::AddPicture(flight, Ui::Sized(220), Icon::Skull).rect;
    skulls.skullBarAnimationRect->object.SetActive(false);
    // The first two points are empty groups that only mark a position: one 60 below the middle,
    // one 270 to the left and 180 up. The last is the bar's own emblem, so the flight ends there
    // wherever the bar is laid out.
    skulls.path = {Ui::AddGroup(flight, "From", Ui::At(0, -60, 0)).transform,
                   Ui::AddGroup(flight, "Over", Ui::At(-270, 180, 0)).transform, emblem.transform};
}

void AddEventPopup(GameEventsUI& events, ScreenUI& screen) {
    // It grows into a tall screen as the other popups with a picture do, which keeps its buttons within a thumb's
    // reach; being taller than most, it takes a little more of the added height, to keep the dimmed scene over it to
    // its share of a 9:16 screen.
    constexpr Ui::PopupOptions::Growth Growth{.tall = 58.0F / 64, .lower = Ui::TallPopup.lower};
    const Ui::PopupView popup = Ui::AddPopup(Ui::AddScreen(screen, "BonusEvent", Ui::Order::Popup), "BONUS MISSION",
                                             {880, 1240}, {.ribbon = Palette::Red, .y = 60, .grows = Growth});
    const UiImage& window = Ui::AddShowcase(popup.panel, Placement::Fill({55, 470, 55, 120}));
    RectTransform& prize = Ui::AddGroup(window, "Prize", Ui::At(0, -3, 520, 570));
    // 650 is the window's height on a 9:16 screen: the panel's 1240 less the insets of 470 and
    // 120. Change it together with them, or the prize's growth starts from the wrong size.
    Ui::GrowWithRoom(prize, window.rect, 650, Ui::MostPrizeScale);
    const Ui::CardView card = Ui::AddCard(prize, Ui::Fill(), {}, "", Palette::Copper);
    events.eventPanel = popup.object;
    events.eventImgBig = card.picture;
    events.mainLabel = card.label;
    events.additionalLabel = Ui::AddNote(popup.panel, Ui::Bottom(0, 360, 760, 180), "", 50);
    events.playButton = Ui::AddVideoButton(popup.panel, Ui::Bottom(0, 160, 620, 170), "PLAY IT").button;
    events.noButton = Ui::AddTextButton(popup.panel, Ui::Bottom(0, -90, 500, 120), "NO THANKS").button;
}

void AddEventWidget(Ui::Parent column, const LobbyShell& shell, ScreenUI& screen) {
    const Widget widget = AddWidget(column, "BonusWidget", {}, Palette::Red);
    auto& events = widget.object.Add<GameEventsUI>();
    // The list must be filled before NextEvent is asked for a portrait below. RewardsData demands
    // at least one event, so it is not empty then. One portrait serves both the small and the big
    // picture.
    for (const RewardsData::BonusEvent& event : Use<RewardsData>().events) {
        const SpritePtr portrait = SoldierPortrait(event.soldier);
        events.gameEventMaps.push_back({portrait, portrait, event.unlockLevel, event.title, event.text});
    }
    events.bottomMenu = shell.bottomMenu;
    events.eventImgMini = widget.picture;
    // Given now, the portrait is painted ahead: the widget's own hooks wait for the tab's first show, a frame that
    // shows many new pictures already.
    widget.picture.sprite = events.NextEvent().miniSprite;
    events.miniButton = Ui::MakeButton(widget);
    events.playIcon = Ui::AddBadge(widget, WidgetFooter, "BONUS", Palette::Green).object;

    RectTransform& locked = Ui::AddGroup(widget, "Locked");
    Ui::AddPicture(locked, Ui::TopRight(26, 18, 72), Icon::Lock);
    const UiImage& plate = Ui::AddBox(locked, Ui::Bottom(0, 26, 224, 60), Palette::Ink, 30);
    // The field holds the whole group, so one switch covers the padlock, the plate and both
    // labels. The plate has the footer's height and offset and so covers the BONUS badge.
    events.lockIcon = locked.object;
    events.miniUnlockAtLabel = Ui::AddLabel(plate, Ui::Right(36, 0, 52, 50), "", 40, Palette::Brass);
    // The level's label is in this list as well as in its own field, which therefore has to be set
    // first.
    events.miniTexts = {Ui::AddLabel(plate, Ui::Left(88, 0, 152, 50), "MISSION", 36), events.miniUnlockAtLabel};
    AddEventPopup(events, screen);
}

} // namespace

// The chest screen must come first, as later calls take a reference to it. The wheel's popup is
// built before its widget for the same reason. Other lobby kinds get no event widget, though the
// events' data is read and checked all the same.
void BuildRewards(const LobbyShell& shell, const MainScreen& main, LobbyKind kind) {
    ChestOpeningScreen& chests = BuildChestScreen(shell);
    BuildShopScreen(shell, chests);
    BuildBaseScreen(shell, chests);
    AddWheelWidget(main.rightWidgets, BuildDailyWheel(shell));
    AddGoldenChestWidget(main.rightWidgets, main.screen, chests);
    AddSkullBar(main, chests);
    if (kind == LobbyKind::LongLevels) {
        AddEventWidget(main.leftWidgets, shell, main.screen);
    }
}

// The type's numeric value is the index, so the icons must stand in the order of ChestItemType:
// value 4 gives SoldierCard. A type added without an icon makes `at` throw std::out_of_range
// rather than read past the end.
Icon RewardIcon(ChestItemType type) {
    constexpr std::array Icons{Icon::Diamond,     Icon::Money,      Icon::MergeButton, Icon::Star,
                               Icon::SoldierCard, Icon::SlotWeapon, Icon::SlotHead,    Icon::SlotBody};
    return Icons.at(static_cast<std::size_t>(type));
}

} // namespace bw
