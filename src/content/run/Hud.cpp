/*
 * Lays out the run's screen interface in code and wires each widget into the component that drives
 * it. BuildHud creates the InGameCanvasController first, then passes it to helpers that store
 * their labels, buttons and panels in its fields. Settings and the income offer get layers of
 * their own above the main screen. The steering hint is built separately and starts hidden.
 */
#include "content/run/Hud.h"

#include "content/art/ui/Showcase.h"
#include "content/art/ui/UiKit.h"
#include "run/hud/InGameCanvas.h"
#include "run/hud/InGameCanvasController.h"
#include "run/hud/IncomePopup.h"
#include "run/hud/LevelNumberView.h"
#include "run/track/MovementTutorial.h"

namespace bw {
namespace {

using namespace Ui;

constexpr float FlyingIconSize = 110;
constexpr float TutorialDelay = 0.3F;

// Returns a builder that holds the icon by value, so it can be run long after this call. The image
// ignores raycasts, so an icon in flight does not swallow touches meant for buttons or steering.
Template<> FlyingIcon(Icon icon) {
    return [icon](SceneObject& root) {
        root.Add<RectTransform>(Sized(FlyingIconSize));
        root.Add<UiImage>(IconSprite(icon)).raycastTarget = false;
    };
}

void AddCounters(Canvas& screen, InGameCanvasController& hud) {
    RectTransform& counters = AddGroup(screen, "Counters", TopRight(170, 145, 270, 190));
    hud._resourcesRoot = counters;

    // Hangs on the screen rather than under the counters, so hiding or moving _resourcesRoot does
    // not carry the flying icons along. The same group is the parent for spawned money icons, and
    // each pill's own icon is where they head.
    auto& score = AddGroup(screen, "FlyingIcons").object.Add<DiamondScoreLabel>();
    const AmountView money = AddPill(counters, Top(0, 45, 270, 76), Icon::Money);
    score._moneyParent = money.transform;
    score._moneyCountLabel = money.label;
    score._moneyMovePoint = money.icon.transform;
    score._moneyUIPrefab = FlyingIcon(Icon::Money);
    score._moneySpawnParent = score.transform;
    const AmountView diamonds = AddPill(counters, Top(0, 147, 270, 76), Icon::Diamond);
    score._diamondParent = diamonds.transform;
    score._diamondCountLabel = diamonds.label;
    score._diamondMovePoint = diamonds.icon.transform;
    score._diamondUIPrefab = FlyingIcon(Icon::Diamond);
    screen.object.Add<InGameCanvas>()._diamondScoreLabel = score;
}

constexpr Vec2 SettingsSize{840, 980};
/// On a tall screen the settings' rows grow a little and spread over the panel's added height, each by its share.
constexpr float MostRowScale = 1.1F;

// `down` is the place on a panel of the designed height, and `share` the part of any added height
// that the row moves by. On a panel 200 taller, the shares of 1/4, 2/4 and 3/4 move sound, haptics
// and privacy by 50, 100 and 150. A row of 170 grows to at most 187, still less than the 190
// between the first two rows.
SwitchView AddSetting(RectTransform& panel, float down, float share, Icon icon, const std::string& name) {
    UiImage& row = AddBox(panel, Top(0, down, 720, 170));
    SpreadWithRoom(row, panel, SettingsSize.y, share);
    GrowWithRoom(row, panel, SettingsSize.y, MostRowScale);
    AddPicture(row, Left(90, 0, 112), icon);
    AddNote(row, Left(310, 0, 280, 90), name, Size::Body, Anchor::Left);
    return AddSwitch(row, Right(145, 0, 240, 116), name);
}

void AddSettings(Canvas& screen, InGameCanvasController& hud) {
    hud._openSettingsButton = AddIconButton(screen, TopLeft(94, 106, 120), "Settings", Icon::Settings).button;

    Canvas& layer = AddScreen(screen, "SettingsPanel", Order::Tutorial + 10);
    const PopupView popup =
        AddPopup(layer, "SETTINGS", SettingsSize, {.hasClose = true, .popsIn = false, .grows = TallPopup});
    hud._settingsPanel = popup.rect;
    hud._settingsRoot = popup.panel;
    hud._exitButton = popup.close;

    const SwitchView sound = AddSetting(popup.panel, 220, 1.0F / 4, Icon::Sound, "SOUND");
    // The names cross over: the part shown while sound is on is the one that turns it off, and the
    // other way round. Haptics below follow the same rule.
    hud._soundOff = sound.whileOn;
    hud._soundOn = sound.whileOff;
    const SwitchView haptics = AddSetting(popup.panel, 410, 2.0F / 4, Icon::Vibration, "HAPTICS");
    hud._hapticOff = haptics.whileOn;
    hud._hapticOn = haptics.whileOff;

    const ButtonOptions privacy{.text = "PRIVACY", .color = Palette::Blue, .icon = Icon::Privacy};
    const ButtonView privacyButton = AddButton(popup.panel, Top(0, 610, 480, 130), privacy);
    SpreadWithRoom(privacyButton, popup.panel, SettingsSize.y, 3.0F / 4);
    GrowWithRoom(privacyButton, popup.panel, SettingsSize.y, MostRowScale);
    hud._privacyButton = privacyButton.button;
    // Placed from the bottom edge, so it stays there as the panel grows while the rows above
    // spread out.
    hud._closeSettingsPanel = AddButton(popup.panel, Bottom(0, 170, 620, 170), {.text = "RESUME"}).button;
}

IncomePopup& AddIncomePopup(Canvas& screen) {
    Canvas& layer = AddScreen(screen, "IncomeOffer", Order::Popup);
    const PopupView popup = AddPopup(layer, "INCOME", {880, 1070}, {.y = 50, .grows = TallPopup});
    auto& income = popup.object.Add<IncomePopup>();
    const UiImage& window = AddShowcase(popup.panel, Placement::Fill({55, 440, 55, 120}));
    // Matches the window at its designed size: 880 - 55 - 55 = 770 wide and 1070 - 440 - 120 = 510
    // high. The growth below is measured from the same 510, so a change to the popup's size or the
    // insets must be carried through to both.
    RectTransform& prize = AddGroup(window, "Prize", Sized(770, 510));
    GrowWithRoom(prize, window.rect, 510, MostPrizeScale);
    Bob(AddPicture(prize, At(0, 40, 380), Icon::MoneyPile));
    Bob(AddPicture(prize, At(240, 120, 160), Icon::Upgrade), 22);
    // Left empty, like the description below, for IncomePopup to fill in.
    income.levelLabel = AddBadge(window, BottomRight(184, 80, 320, 112), "", Palette::Green).label;
    income.descLabel = AddNote(popup.panel, Bottom(0, 382, 760, 76), "", 62);
    AddNote(popup.panel, Bottom(0, 312, 760, 60), "More money from every mission", 46);
    income.getButton = AddVideoButton(popup.panel, Bottom(0, 155, 620, 170), "GET").button;
    // The negative offset puts this button below the panel's lower edge, apart from the video
    // button inside it.
    income.cancelButton = AddTextButton(popup.panel, Bottom(0, -100, 500, 110), "NO THANKS").button;
    return income;
}

} // namespace

InGameCanvasController& BuildHud(SceneObject& root) {
    Canvas& screen = AddScreen(root, "Hud");
    auto& hud = screen.object.Add<InGameCanvasController>();

    Text& mission = AddLabel(screen, Top(-50, 106, 440, 110), "", 84);
    hud._missionLabelRoot = mission.rect;
    screen.object.Add<LevelNumberView>()._levelCount = mission;

    AddCounters(screen, hud);
    hud._incomePopup = AddIncomePopup(screen);
    AddSettings(screen, hud);
    return hud;
}

void BuildMovementTutorial(SceneObject& root) {
    auto& tutorial = root.AddChild("MovementTutorial").Add<MovementTutorial>();
    tutorial.delayBeforeShow = TutorialDelay;
    Canvas& panel = AddScreen(tutorial, "Hint", Order::Hud - 1);
    AddBox(panel, Bottom(0, 285, 860, 400), ShadeColor, 70);
    Pulse(AddLabel(panel, Bottom(0, 400, 780, 130), "DRAG TO STEER", Size::Title), 0.04F);
    AddSwipeHint(panel, Bottom(0, 240, 640, 240));
    // Hides the hint but not its parent, which carries MovementTutorial and must stay active to
    // wait out the delay and show the panel.
    panel.object.SetActive(false);
    tutorial.panel = panel.object;
}

} // namespace bw
