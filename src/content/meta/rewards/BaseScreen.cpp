/*
 * Builds the base tab: a 3D scene of the island at sea, with the progress plate and the buttons
 * laid over it. `BuildBaseScreen` first ties the screen to the parts of the lobby it works with,
 * then has the helpers add the scene, the progress and the buttons, each filling in the screen's
 * fields. The bases are only registered as prefabs here, one for each plan in `RewardsData`. The
 * camera follows the page's shape through a motion that keeps recomputing its place from the same
 * constants.
 */
#include "content/meta/rewards/Rewards.h"

#include "content/art/Effects.h"
#include "content/art/Treasures.h"
#include "content/art/ui/UiMotion.h"
#include "content/meta/CardParts.h"
#include "content/meta/rewards/RewardsData.h"
#include "core/tweens/GenericTween.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldCanvas.h"
#include "meta/base_building/BaseBuilding.h"
#include "meta/base_building/BaseBuildingProgressBar.h"
#include "meta/base_building/BaseBuildingResourceAnimation.h"
#include "meta/base_building/BaseBuildingResourceIndicator.h"
#include "meta/base_building/BaseBuildingScreen.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/shell/BackgroundCanvas.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/ResourceScreenUI.h"

namespace bw {
namespace {

/// The screen's sun stands low, so the whole scene leans towards it.
constexpr Vec3 SceneLean{-34, 24, -16};
// The camera is set back from the focus against its line of sight: at 42 degrees and a distance of
// 61 that is about 41 up and 45 back, measured in the leaning scene.
constexpr Vec3 ViewAngles{42, 0, 0};
constexpr Vec3 ViewFocus{0, 0, -0.8F};
constexpr float ViewDistance = 61;
constexpr float ViewAngle = 36;
/// The island already spans the width of a 9:16 screen, so a taller one cannot show it larger. Instead, at 9:21 the
/// shot looks this much more steeply down on it, so that its ground takes the added height, comes this share nearer,
/// and aims this far beyond it, so that it stands low over the arrows as on a 9:16 screen and the small isles and the
/// boat fill the sea above; between 9:16 and 9:21 in proportion.
constexpr float TallPitch = 18;
// On a 9:21 page the pitch comes to 42 + 18 = 60, the distance to 61 * 0.97 = 59.17 and the focus
// to z = -0.8 + 2.5 = 1.7.
constexpr float TallNearer = 0.03F;
constexpr float TallFocusShift = 2.5F;
constexpr int FlyingStars = 20;
constexpr float ButtonY = 150;

void AddRockingBoat(SceneObject& world) {
    SceneObject& boat = world.AddChild("Boat", {-1, BaseSeaLevel, 25});
    AddScenery(boat, SceneryTheme::Meadow, {{.kind = "boat", .scale = 0.2F}});
    auto& rocking = boat.Add<GenericTween>();
    // Only the rotation is animated, so the boat stays where it was placed. Both ends share the
    // heading of 70, so it rocks by 6 degrees about x and 12 about z without turning.
    rocking.posChange = false;
    rocking.rotChange = rocking.canLoop = true;
    rocking.startRot = {-3, 70, -6};
    rocking.endRot = {3, 70, 6};
    rocking.animationTime = 1.8F;
    rocking.animationEase = Ease::InOutSine;
}

// Everything floats at the base's sea level. The isles lie beyond the plot, which ends 11 from the
// middle, and the buoy and the rock lie on the camera's side of it.
void AddSea(SceneObject& world) {
    const float sea = BaseSeaLevel;
    AddScenery(world, SceneryTheme::Meadow,
               {{.kind = "water", .at = {0, sea, 0}, .size = Vec3(400, 1, 400)},
                {.kind = "isle", .at = {-12, sea, 23}, .scale = 0.26F},
                {.kind = "isle", .at = {12, sea, 29}, .scale = 0.3F, .seed = 2},
                {.kind = "buoy", .at = {-6.5F, sea, -20}, .scale = 0.25F},
                {.kind = "rock", .at = {7, sea, -21}, .scale = 0.35F}});
}

/// How far a page of this height is from the 9:16 one towards the 9:21 one, from 0 to 1.
float Tallness(const RectTransform& page) {
    // Both heights leave out the header and the tab bar, because the page is only what remains
    // between them. A page halfway between the two gives 0.5; shorter or taller ones are held at 0
    // and 1.
    constexpr float framed = Canvas::ReferenceSize.y - HeaderHeight - TabBarHeight;
    constexpr float tallest = Canvas::ReferenceSize.x * 21 / 9 - HeaderHeight - TabBarHeight;
    return std::clamp((page.Size().y - framed) / (tallest - framed), 0.0F, 1.0F);
}

void BuildScene(BaseBuildingScreen& screen, const RectTransform& page) {
    // The camera is a child of this object and leans with it, so the shot looks level and only the
    // direction of the sunlight on the scene changes. Anything that should appear upright in the
    // shot has to be placed under it too.
    SceneObject& world = screen.object.AddChild("Scene", {}, SceneLean);
    AddSea(world);
    AddRockingBoat(world);
    screen._baseBuildingsRoot = world.AddChild("Bases").transform;
    for (const BasePlan& plan : Use<RewardsData>().bases) {
        // The prefab keeps a reference to the plan, so the list of bases in `RewardsData` must
        // neither move nor go away while the screen can still build one.
        screen._baseBuildingPrefabs.emplace_back(
            [&plan](SceneObject& root) -> BaseBuilding& { return BuildBase(root, plan); });
    }

    SceneObject& view =
        world.AddChild("View", ViewFocus - Euler(ViewAngles) * Axis::Forward * ViewDistance, ViewAngles);
    view.Add<VirtualCamera>().lens.fieldOfView = ViewAngle;
    // Sets the angles and the place together, since the place depends on the angles. At a tallness
    // of 0.5 the pitch is 51, the focus lies at z = 0.45 and the distance is 61 * 0.985, about
    // 60.1. The page is held by reference and must outlive the view.
    view.Add<UiMotion>([&page](Transform& transform, float) {
        const float tallness = Tallness(page);
        const Vec3 angles = ViewAngles + Vec3(TallPitch * tallness, 0, 0);
        const Vec3 focus = ViewFocus + Vec3(0, 0, TallFocusShift * tallness);
        transform.SetLocalEulerAngles(angles);
        transform.SetLocalPosition(focus - Euler(angles) * Axis::Forward * ViewDistance * (1 - TallNearer * tallness));
    });

    auto& stars = screen.object.Add<BaseBuildingResourceAnimation>();
    stars._resourcePrefab = [](SceneObject& root) { root.Add<MeshRenderer>(StarMesh()).castShadows = false; };
    stars._poolAmount = FlyingStars;
    stars._poolRoot = world.transform;
    // A child of the camera, 6 below its line of sight and 30 ahead, so the stars set out from the
    // same spot on the screen however the shot is tilted.
    stars._startPosition = view.AddChild("BehindButton", {0, -6, 30}).transform;
    screen._baseBuildingResourceAnimation = stars;

    auto& indicator = screen.object.Add<BaseBuildingResourceIndicator>();
    RectTransform& sign = Ui::AddBillboard(world, "StarsNeeded", {}, {240, 100}, 3.9F);
    // Without this the buildings could hide the sign.
    sign.object.Require<WorldCanvas>().drawOnTop = true;
    // The sign's parent is what gets moved, so the billboard goes along as a whole.
    indicator._indicatorRoot = sign.transform.Parent();
    indicator._collectedResourceText =
        Ui::AddAmount(Ui::AddBadge(sign, Ui::Fill(), ""), Ui::At(0, 5, 210, 72), Icon::Star, "").label;
    screen._baseBuildingResourceIndicator = indicator;
}

BaseBuildingProgressBar& AddProgress(BaseBuildingScreen& screen, RectTransform& page) {
    auto& bar = screen.object.Add<BaseBuildingProgressBar>();
    bar._stageNameText = Ui::AddBadge(page, Ui::Top(0, -30, 760, 140), "", Palette::Copper).label;
    UiImage& plate = Ui::AddBox(page, Ui::Top(-40, 112, 840, 84), Ui::ShadeColor, 42);
    const StackLayout& row = Ui::AddRow(plate, Ui::At(-26, 0, 760, 52), 8);
    // One bar per stage, in order, and only the fill is kept. The row of 760 holds five at most: 5
    // * 144 + 4 * 8 = 752.
    for (int stage = 0; stage < BaseBuildingScreen::TotalStageCount; ++stage) {
        bar._stages.emplace_back(Ui::AddBar(row, Ui::Sized(144, 52), Palette::Brass, 0).fill);
    }
    Ui::AddPicture(plate, Ui::Right(-10, 4, 150), Use<RewardsData>().baseChest.ChestSprite);
    return bar;
}

void AddButtons(BaseBuildingScreen& screen, RectTransform& page) {
    const Ui::ButtonView spend =
        Ui::AddButton(page, Ui::Bottom(0, ButtonY, 560, 200),
                      {.text = "BUILD", .icon = Icon::Hammer, .currency = Icon::Star, .price = "0"});
    screen._spendResourcesButton = spend.button;
    screen._resourceText = spend.price;
    // The hint is a child of the spend button, so it moves and disappears with it, and the bubble
    // and the hand switch as one.
    RectTransform& hint = Ui::AddGroup(spend, "Hint");
    Ui::AddBubble(hint, Ui::Top(0, -110, 700, 120), "Spend stars to build!");
    Ui::Bob(Ui::AddHand(hint, Ui::Right(70, -20, 190)));
    screen._tutorial = hint.object;

    const auto arrow = [&page](float x, const char* name, Icon icon) -> Button& {
        return Ui::AddIconButton(page, Ui::Bottom(x, ButtonY, 170), name, icon).button;
    };
    screen._previousBaseButton = arrow(-380, "PreviousBase", Icon::ArrowLeft);
    screen._nextBaseButton = arrow(380, "NextBase", Icon::ArrowRight);
    // A child of the right arrow, so it shows only along with that. Its offset of -380 undoes the
    // arrow's 380 and puts the text in the middle of the page, where the spend button stands.
    Ui::AddLabel(*screen._nextBaseButton, Ui::At(-380, 0, 540, 130), "Win missions\nto earn stars!", 50);
    // Stands on the same spot as the spend button, so the two must not be shown at once.
    screen._continueButton = Ui::AddButton(page, Ui::Bottom(0, ButtonY, 620, 170), {.text = "CONTINUE"}).button;
}

} // namespace

void BuildBaseScreen(const LobbyShell& shell, ChestOpeningScreen& chests) {
    const RewardsData& data = Use<RewardsData>();
    auto& screen = shell.root.AddChild("Base").Add<BaseBuildingScreen>();
    RectTransform& page = AttachToTab(shell, LobbyTab::Base, screen);
    // The link goes both ways: the menu learns of the screen here, and the screen gets the menu
    // below.
    shell.bottomMenu.baseBuildingScreen = screen;
    screen._directionalLight = shell.basics.sun.transform;
    screen._resourceScreenUI = shell.header;
    screen._backgroundCanvas = shell.background;
    screen._bottomMenu = shell.bottomMenu;
    screen._lobbyTab = shell.Tab(LobbyTab::Play);
    screen._chestOpeningScreen = chests;
    // A pointer into the shared data, which therefore has to outlive the screen.
    screen._chestReward = &data.baseChest;
    screen._stageResourceRequirements = data.stageRequirements;

    BuildScene(screen, page);
    screen._baseBuildingProgressBar = AddProgress(screen, page);
    AddButtons(screen, page);
    // Added after the buttons so that the confetti falls in front of them.
    screen._confetti = AddScreenEffect(page, Ui::Sized(0), Effect::Confetti);
}

} // namespace bw
