/*
 * Builds the lobby's play tab: the soldier on his podium, the play button with its news ticker,
 * the level strips and the free columns for widgets. BuildMainScreen hangs the page on the tab,
 * then asks the selector for the chosen look, which decides between a podium in a scene of its own
 * behind the page and a small model before a level preview. Either builder hands back a
 * StandPlace, from which BuildSoldierStand makes the stand. The selector sits on the shell's root
 * and is given references into this page as its parts are made.
 */
#include "content/meta/MainScreen.h"

#include "content/art/scenery/Scenery.h"
#include "content/art/ui/Skins.h"
#include "content/core/ShotFraming.h"
#include "content/meta/LevelPreview.h"
#include "content/meta/LevelStripViews.h"
#include "content/meta/LobbyTuning.h"
#include "content/meta/Podium.h"
#include "content/meta/SoldierStand.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/World.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectMask.h"
#include "meta/lobby/LevelIndicatorSelector.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/lobby/MainScreenUI.h"
#include "meta/lobby/PlayButtonNews.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BackgroundCanvas.h"
#include "meta/shell/LobbyPanels.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

namespace bw {
namespace {

/// From here the soldier's feet are 90 canvas units below the screen's middle, and its head 500 above.
constexpr Vec3 ViewPosition{0, 7.35F, -26.9F};
constexpr Vec3 ViewAngles{11, 0, 0};
constexpr float ViewAngle = 35;
constexpr Vec2 SoldierAreaSize{520, 640};
/// Canvas units from the soldier's feet down to the podium's front edge, about which the stand grows on a tall screen.
constexpr float PodiumDepth = 210;
constexpr float MostStandScale = 1.25F;

/// Takes the lobby's background away for as long as a screen with a scene of its own is open.
class BackgroundCutout final : public Component {
public:
    explicit BackgroundCutout(Canvas& background) : _background(background) {}

private:
    void OnEnable() override { _background->SetEnabled(false); }
    // At teardown the canvas may be gone before this component, so the reference is tested here,
    // while OnEnable relies on a living canvas.
    void OnDisable() override {
        if (_background) {
            _background->SetEnabled(true);
        }
    }

    Ref<Canvas> _background;
};

// Everything is placed from the height at which the resting camera shows the feet. With the feet
// 90 units below the screen's middle, the stand's origin lies 210 lower still, and the soldier's
// area is centred 200 + 90 + 210 = 500 above that origin, which is 200 above the middle.
StandPlace BuildCamp(SceneObject& world, RectTransform& page) {
    AddScenery(world, Use<LobbyTuning>().campPlace);
    SceneObject& view = world.AddChild("View", ViewPosition, ViewAngles);
    view.Add<VirtualCamera>().lens.fieldOfView = ViewAngle;

    // The podium's front edge keeps its height above the play button, and the soldier grows into the room above.
    const Vec3 feetInWorld{0, PodiumHeight, 0};
    const float feet = ShotFraming::HeightAtRest(feetInWorld, ViewPosition, ViewAngles, ViewAngle);
    RectTransform& stand = Ui::AddGroup(page, "Podium", Ui::Bottom(0, feet - PodiumDepth, 0));
    Ui::GrowWithRoom(stand, page, Canvas::ReferenceSize.y, MostStandScale);
    // The marker starts at the feet's resting height, so a screen of the canvas's own shape needs
    // no shift of the shot. It scales with the stand: at 1.25 it is 262.5 units above the front
    // edge instead of 210.
    view.Add<ShotFraming>(Ui::AddGroup(stand, "Feet", Ui::At(0, PodiumDepth, 0)), feetInWorld);
    const float areaY = Canvas::ReferenceSize.y / 2 + 200 - (feet - PodiumDepth);
    // The podium's front faces +z and the camera stands at negative z, hence the half turn.
    return {world.AddChild("Podium", {}, {0, 180, 0}),
            Ui::AddGroup(stand, "Soldier", Ui::At(0, areaY, SoldierAreaSize.x, SoldierAreaSize.y))};
}

/// In front of a preview the stand is smaller, and part of the screen.
StandPlace BuildSmallStand(RectTransform& page) {
    // On a screen of the canvas's own shape the origin is 270 units below the middle. At a scale
    // of 0.62 the area's offset of 430 comes to about 267, so its centre is almost on the middle,
    // and its size shrinks to about 322 x 397.
    RectTransform& holder = Ui::AddGroup(page, "SmallStand", Ui::Bottom(0, Canvas::ReferenceSize.y / 2 - 270, 0));
    holder.transform.SetLocalScale(0.62F);
    auto& view = Ui::AddGroup(holder, "Model", Ui::Sized(0)).object.Add<ModelView>(111.0F);
    return {view.stage.object.AddChild("Podium"),
            Ui::AddGroup(holder, "Soldier", Ui::At(0, 430, SoldierAreaSize.x, SoldierAreaSize.y))};
}

void AddTicker(RectTransform& face) {
    constexpr float Width = PlayButtonNews::ItemSpacing;
    constexpr float Y = PlayButtonNews::ItemY;
    const Placement window = Placement::At(Anchor::Bottom, {0, -22}, {2 * Width, 2 * Y}, Anchor::Bottom);
    auto& ticker = Ui::AddGroup(face, "News", window).object.Add<PlayButtonNews>();
    ticker.object.Add<RectMask>();
    for (const auto& [level, text] : Use<LobbyTuning>().news) {
        ticker.levelNewMaps.push_back({level, text});
    }
    ticker.missionLabel = Ui::AddLabel(ticker, Ui::Bottom(0, Y, 2 * Width, 56), "", 46, Palette::Cream);
    // Each item hangs by its left edge from the window's middle. The first fills the right half,
    // the second the left half, and the third waits just outside the left edge, where the mask
    // hides it.
    for (const float x : {0.0F, -Width, -2 * Width}) {
        const Placement item = Placement::At(Anchor::Bottom, {x, Y}, {Width, 56}, Anchor::Left);
        ticker.rectTransforms.emplace_back(Ui::AddLabel(ticker, item, "", 40, Palette::Yellow).rect);
    }
}

Button& AddPlayButton(RectTransform& page) {
    RectTransform& holder = Ui::AddGroup(page, "PlayHolder", Ui::Bottom(0, TabBarHeight + 130, 620, 190));
    Ui::Pulse(holder, 0.025F);
    const Ui::ButtonView play = Ui::AddButton(holder, Ui::Fill(), {.text = "PLAY", .icon = Icon::Play});
    // Lifts the caption's row to leave the button's foot to the ticker.
    play.label.transform.Parent()->SetLocalPosition({0, 24, 0});
    AddTicker(play.content);
    return play.button;
}

UiImage& AddBottomShade(RectTransform& page) {
    UiImage& shade = Ui::AddImage(page, Placement::BottomBand(820), Skins::Fade(), Palette::Pine.WithAlpha(0.4F));
    // The ends of v are swapped, which turns the fade upside down.
    shade.uvRect = {{0, 1}, {1, 0}};
    return shade;
}

StackLayout& AddWidgetColumn(RectTransform& page, decltype(Ui::Left) edge) {
    // Two widgets of 230 and the gap of 40 between them give a height of 500.
    StackLayout& column = Ui::AddColumn(page, edge(120, 280, WidgetSize.x, 2 * WidgetSize.y + 40), 40);
    column.alignment = Anchor::Top;
    column.object.Add<TasksPanel>();
    return column;
}

} // namespace

MainScreen BuildMainScreen(const LobbyShell& shell, LobbyKind kind, SoldierUpgradeScreenUI& upgradeScreen) {
    SceneObject& root = shell.root.AddChild("MainScreen");
    // Both names refer to one component, since a MainScreenUI is a LobbyScreenUI too. The pointer
    // is null in the short levels' lobby, and the later tests of it choose the parts for the long
    // levels.
    MainScreenUI* longLevels = kind == LobbyKind::LongLevels ? &root.Add<MainScreenUI>() : nullptr;
    LobbyScreenUI& screen = longLevels ? *longLevels : root.Add<LobbyScreenUI>();
    root.Add<BackgroundCutout>(shell.background.object.Require<Canvas>());
    // The whole screen, whose middle the scene behind keeps to on every shape.
    RectTransform& page = AttachToTab(shell, LobbyTab::Play, screen);
    page.Place(Ui::Fill());
    if (longLevels) {
        longLevels->rectTransform = page;
    }

    // On the scene's root, since the look holds for every tab.
    auto& selector = shell.root.AddChild("Look").Add<LevelIndicatorSelector>();
    selector.mainMenuCamera = shell.basics.camera;
    selector.checkerLayoutGroup = shell.background.img->object;
    // The shade is the first thing built on the page, so the stand, buttons and strips that follow
    // are drawn over it.
    selector.playButtonGradient = AddBottomShade(page).object;

    SceneObject& world = root.AddChild("Scene");
    const bool hasPreview = LevelIndicatorSelector::ChosenLook() == LevelIndicatorSelector::Look::Preview;
    if (hasPreview) {
        BuildLevelPreview(selector, world, page);
    }
    const StandPlace place = hasPreview ? BuildSmallStand(page) : BuildCamp(world, page);
    screen.soldierContainers = {BuildSoldierStand(shell, page, place, upgradeScreen)};
    screen.playButton = AddPlayButton(page);
    // Both strips are built whatever the look is, and the selector gets both; the preview above is
    // built for its own look alone.
    selector.defaultIndicator = longLevels ? BuildScrollingStrip(page, screen) : BuildVerticalStrip(page);
    selector.topIndicator = BuildTopStrip(page);

    return {screen, Ui::AddGroup(page, "Banner", Ui::Top(0, 352, 640, 110)), AddWidgetColumn(page, Ui::Left),
            AddWidgetColumn(page, Ui::Right)};
}

} // namespace bw
