/*
 * Builds the HUD and the tutorial overlay out of UI parts and hands these to the fields of
 * ModCoreCanvasController and SoldierTutorialCanvas. AddMissionHud puts the hurt flash on the
 * screen, then creates the HUD's controller and has three helpers fill in its top row, progression
 * strip and magazine. The hurt flash is the one part driven from here, by a subscription to the
 * health value. Several parts are built inactive and have to be switched on by whoever holds the
 * reference.
 */
#include "content/soldier_modes/framework/MissionHud.h"

#include "content/art/ui/Painter.h"
#include "content/art/ui/UiKit.h"
#include "engine/ui/UiTweens.h"
#include "soldier_modes/framework/hud/ModCoreCanvasController.h"
#include "soldier_modes/framework/hud/ProgressionImageView.h"
#include "soldier_modes/framework/hud/RemainingEnemyView.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/tutorial/SoldierTutorialCanvas.h"

namespace bw {
namespace {

constexpr float TopRow = 130;
constexpr float LowReloadRow = -220;
constexpr float MagazineRow = 84;
constexpr Vec2 BulletSize{52, 120};
constexpr float BulletScale = 0.85F;
constexpr float FlashAlpha = 0.8F;
constexpr float FlashSeconds = 0.45F;
constexpr int MarkerCount = 3;
constexpr float MarkerSize = 90;
constexpr int TargetIconCount = 12;

SpritePtr CartridgeSprite() {
    return PaintedSprite("mission/cartridge", BulletSize, 1, [](Painter& p) {
        // Painted from the tip down: the case starts at y = 46 and covers the lower part of the
        // ellipse, whose upper part remains as the bullet.
        p.Inked(Shape::Ellipse({26, 44}, {16, 38}), Palette::Copper);
        p.Inked(Shape::Box({26, 78}, {38, 64}, 5), Palette::Brass);
        p.Outlined(Shape::Box({26, 109}, {42, 9}, 3), Palette::Amber);
    });
}

/// Open in the middle, so that it frames an enemy without hiding him.
SpritePtr BracketsSprite() {
    return PaintedSprite("mission/brackets", {100, 100}, 1.7F, [](Painter& p) {
        p.inkWidth = 2.5F;
        for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F}) {
            // One corner turned about the centre four times. Its legs end at 28, so each side
            // stays open from 28 to 72.
            p.Outlined(Shape::Line({{10, 28}, {10, 10}, {28, 10}}, 6).Turned(angle, {50, 50}), Palette::Yellow);
        }
    });
}

UiImage& BuildBulletIcon(SceneObject& root) {
    // 44.2 by 102 after scaling, which fits the row of height 120 that AddMagazine makes.
    root.Add<RectTransform>(Ui::Sized(BulletSize.x * BulletScale, BulletSize.y * BulletScale));
    auto& image = root.Add<UiImage>(CartridgeSprite());
    // Cartridges take no touches, so they cannot keep them from the controls under the HUD.
    image.raycastTarget = false;
    return image;
}

RemainingEnemyView& BuildKillCounter(SceneObject& root) {
    root.Add<RectTransform>(Ui::Fill());
    const Ui::AmountView pill = Ui::AddPill(root, Ui::Fill(), Icon::Enemy);
    auto& view = root.Add<RemainingEnemyView>();
    view._enemySprite = pill.icon;
    view._enemyCount = pill.label;
    return view;
}

void AddTopRow(ModCoreCanvasController& hud) {
    RectTransform& row = Ui::AddGroup(hud.object, "InGame", Ui::Top(0, TopRow, 1000, 120));
    hud._inGameParent = row;
    hud.healthBarImage = Ui::AddBar(row, Ui::Left(388, 0, 524, 68), Palette::Green).fill;
    Ui::AddPicture(row, Ui::Left(75, 0, 130), Icon::Heart);
    hud._remainingEnemyViewParent = Ui::AddGroup(row, "Kills", Ui::Right(145, 0, 270, 88)).transform;
    // This stores the builder and not a view. The group above stays empty until a view is built in
    // it, and the view then fills the group whatever its size.
    hud._remainingEnemyViewPrefab = BuildKillCounter;
    hud._enemySprite = IconSprite(Icon::Enemy);
}

/// The HUD puts this away as soon as play begins.
void AddProgressionStrip(ModCoreCanvasController& hud) {
    // At the same place as the row from AddTopRow, so the two must not be shown together.
    const StackLayout& strip = Ui::AddRow(hud.object, Ui::Top(0, TopRow, 1000, MarkerSize), 30);
    hud._mapProgressionParent = strip.object;
    for (int i = 0; i < MarkerCount; ++i) {
        UiImage& image = Ui::AddPicture(strip, Ui::Sized(MarkerSize), Icon::Star);
        auto& marker = image.object.Add<ProgressionImageView>();
        marker._mainImage = image;
        marker._nextLevelSprite = IconSprite(Icon::StarEmpty);
        // A child of the star, so it moves and disappears with its marker.
        marker._bossIcon = Ui::AddPicture(image, Ui::Fill(), Icon::Enemy).object;
        marker._bossIcon->SetActive(false);
        marker._completedColor = Palette::Green;
        marker._currentColor = Palette::White;
        marker._nextColor = Palette::Steel;
    }
}

// Builds two displays of the magazine, a row for single cartridges and a pill with a number. The
// pill starts hidden, so the two do not show at once.
void AddMagazine(ModCoreCanvasController& hud) {
    hud.bulletLayoutTransform = Ui::AddRow(hud.object, Ui::Bottom(0, MagazineRow, 900, BulletSize.y), 10).rect;
    hud.bulletSpritePrefab = BuildBulletIcon;
    const Ui::AmountView count = Ui::AddPill(hud.object, Ui::BottomLeft(190, MagazineRow + 10, 300, 100), Icon::Bullet);
    count.object.SetActive(false);
    hud._bulletByCountParent = count.object;
    hud._bulletCountText = count.label;

    RectTransform& reload = Ui::AddGroup(hud.object, "Reloading", Ui::At(0, 280, 500, 260));
    reload.object.SetActive(false);
    hud._reloadingParent = reload.object;
    hud._reloadingImage = Ui::AddDial(reload, Ui::At(0, 40, 170));
    // Added after the dial and smaller than it, 92 against 170, so a ring of 39 stays visible
    // around the icon.
    Ui::AddPicture(reload, Ui::At(0, 40, 92), Icon::Magazine);
    Ui::AddLabel(reload, Ui::At(0, -90, 500, 70), "RELOADING");
}

void AddHurtFlash(SceneObject& screen, SoldierModData& data) {
    UiImage& flash = Ui::AddVignette(screen);
    flash.SetAlpha(0);
    // The handler keeps a reference to the flash, so the subscription, made in the flash's name,
    // must not outlive it.
    data.InGameHealth.OnValueChanged.Subscribe(&flash, [&flash, before = 0.0F](float health) mutable {
        // The exchange stores the new health and returns the old one, so each change is compared
        // with the one before. Starting from 0 keeps the first filling from flashing: 0 to 100
        // does nothing, 100 to 80 flashes, and 80 to 100 does nothing again.
        if (health < std::exchange(before, health)) {
            // Ends a fade that is still running, which would otherwise go on pulling the alpha
            // down against the new one.
            KillTweens(flash);
            flash.SetAlpha(FlashAlpha);
            TweenFade(flash, 0, FlashSeconds);
        }
    });
}

} // namespace

ModCoreCanvasController& AddMissionHud(SceneObject& screen, SoldierModData& data) {
    // Added before the Hud group, so that the bars and icons lie over the flash.
    AddHurtFlash(screen, data);
    auto& hud = Ui::AddGroup(screen, "Hud").object.Add<ModCoreCanvasController>();
    AddTopRow(hud);
    AddProgressionStrip(hud);
    AddMagazine(hud);
    return hud;
}

// Moves the whole group from y = 280 to -220, so the dial, 40 above the group's middle, goes from
// 320 to -180 and the label keeps its place under it. The HUD must come from AddMissionHud, which
// sets _reloadingParent.
void LowerReloadDial(const ModCoreCanvasController& hud) {
    hud._reloadingParent->Require<RectTransform>().SetAnchoredY(LowReloadRow);
}

void BuildTutorialOverlay(SceneObject& root) {
    // One order above the HUD, so the hints are not covered by it.
    SceneObject& screen = Ui::AddScreen(root, "MissionTutorial", Ui::Order::Hud + 1).object;
    auto& overlay = screen.Add<SoldierTutorialCanvas>();
    // A fixed pool of 12 brackets, all hidden. Each label is a child of its brackets and so
    // appears and moves with them.
    for (int i = 0; i < TargetIconCount; ++i) {
        UiImage& icon = Ui::AddPicture(screen, Ui::Sized(170), BracketsSprite());
        Ui::AddLabel(icon, Ui::At(0, 118, 200, 64), "TAP", Ui::Size::Heading);
        icon.object.SetActive(false);
        overlay._targetIcons.emplace_back(icon.transform);
    }

    // The swipe hint and its text share this group, so switching the group shows or hides both.
    RectTransform& hand = Ui::AddGroup(screen, "Hand", Ui::Bottom(0, 440, 900, 480));
    hand.object.SetActive(false);
    Ui::AddSwipeHint(hand, Ui::At(0, -40, 560, 240), true);
    overlay._eternityHand = hand.object;
    overlay._eternityInfo = Ui::AddLabel(hand, Ui::Top(0, 60, 900, 110), "HOLD AND DRAG", Ui::Size::Heading).transform;

    // Beside the aim button, where it hides neither the enemies nor the soldier's weapon.
    overlay._tapToAimText = Ui::AddLabel(screen, Ui::Bottom(305, 300, 310, 180), "HOLD TO AIM", Ui::Size::Heading);
    overlay._tapToAimText->object.SetActive(false);
}

} // namespace bw
