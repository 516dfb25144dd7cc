/*
 * Builds one level end layout under a root that lies on the finish line: gates, targets and small
 * chests at the places the layout gives, then the rows of platforms, the chest line and the big
 * chest. Each helper makes a scene object, adds a trigger box where the part is to be hit or
 * driven into, and fills the fields of the component that runs it. The platforms are made through
 * a factory handed to their controller, which asks for them by row and lane. The chest waits for
 * the arrival event, on which its lid opens and its prize is turned for the close-up.
 */
#include "content/run/level_end/LevelEndCourse.h"

#include "content/art/Effects.h"
#include "content/art/Models.h"
#include "content/art/Treasures.h"
#include "content/run/Surroundings.h"
#include "content/run/level_end/LevelEndGates.h"
#include "content/run/level_end/LevelEndModels.h"
#include "content/run/level_end/LevelEndTuning.h"
#include "content/run/level_end/OfferPopup.h"
#include "core/flow/GameEvents.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldText.h"
#include "run/level_end/LevelEndCanvasController.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/layout/ChestArriveLine.h"
#include "run/level_end/layout/EndGamePlatform.h"
#include "run/level_end/layout/EndGamePlatformController.h"
#include "run/level_end/layout/EndGamePlatformMiniChest.h"
#include "run/level_end/layout/LevelEndChest.h"
#include "run/level_end/layout/LevelEndTarget.h"

namespace bw {
namespace {

using LevelEndModels::PlatformHeight;
using LevelEndModels::PlatformRadius;

// Also the spacing of the platforms from side to side. Three lanes, -1 to 1, take 15.6 of the
// track's 16 units.
constexpr float LaneWidth = 5.2F;
/// Above the cannon's line of fire.
constexpr float HitHeight = 6;

// The box is centred at half its height, so it stands on the root's origin and reaches from y = 0
// to 6, whatever the height of the model.
void AddHitBox(SceneObject& root, float width, float depth) {
    root.Add<BoxCollider>(Vec3(width, HitHeight, depth), Vec3(0, HitHeight / 2, 0)).SetTrigger(true);
}

// The collider starts disabled, so the notes cannot be touched while they still lie on their chest
// or platform. `height` is the top of what they lie on, and they float half a unit above it.
DropMoney& AddMoney(SceneObject& parent, float height) {
    SceneObject& money = parent.AddChild("Money", {0, height + 0.5F, 0});
    money.AddChild("Notes", {}, {0, -20, 0}).Add<MeshRenderer>(MoneyMesh()).transform.SetLocalScale(1.4F);
    money.Add<SphereCollider>(1.8F).SetTrigger(true).SetEnabled(false);
    return money.Add<DropMoney>();
}

// The root is turned half round, so the label's z of 0.3 ends up on the side the gun comes from.
// The label's own half turn cancels the root's, or the number would face away from the camera.
void AddTarget(SceneObject& parent, const LevelEndLayout::Obstacle& entry) {
    SceneObject& root = AddModel(parent, "level_end/target", LevelEndModels::Target, entry.at, {0, 180, 0});
    AddHitBox(root, 4.2F, 0.6F);
    auto& target = root.Add<LevelEndTarget>();
    target.count = entry.health;
    target._decreaseAmount = entry.years;
    target.countLabel = root.AddChild("Count", {0, 3, 0.3F}, {0, 180, 0}).Add<WorldText>("", 2.1F, Vec2(3.4F, 0));
}

// Only the model is scaled, so the label and the hit box keep the sizes given here. The height for
// the money therefore has to be scaled by hand: 3.1 * 0.9 puts the chest's top at 2.79 and the
// notes at 3.29.
void AddMiniChest(SceneObject& parent, const LevelEndLayout::Obstacle& entry) {
    constexpr float Scale = 0.9F;
    SceneObject& root = parent.AddChild("MiniChest", entry.at);
    SceneObject& model = root.AddChild("Model");
    BuildChest(model, ChestTrim::Wood);
    model.transform.SetLocalScale(Scale);
    AddHitBox(root, 3.6F, 2.5F);
    auto& chest = root.Add<EndGamePlatformMiniChest>();
    chest._countText = root.AddChild("Count", {0, 1.3F, -1.7F}).Add<WorldText>("", 1.9F, Vec2(3.4F, 0));
    chest._dropMoney = AddMoney(root, 3.1F * Scale);
    chest.Init(entry.health, Palette::Wood);
}

/// Gives a gift if `giver` is set, and else drops money.
EndGamePlatform& BuildPlatform(SceneObject& root, Color color, LevelEndCanvasController* giver) {
    // With lanes 5.2 apart and boxes 4.6 wide, 0.6 stays free between neighbours, so a shot down
    // the middle of a lane meets one platform and not two.
    AddHitBox(root, LaneWidth - 0.6F, 4);
    auto& platform = root.Add<EndGamePlatform>();
    // A gift platform leaves `hexagon` and `_dropMoney` unset, and a money platform leaves
    // `_levelEndCanvasController` unset. Code that works on platforms has to allow for both kinds.
    if (giver) {
        AddMesh(root, "level_end/gift_platform", LevelEndModels::GiftPlatform);
        platform._levelEndCanvasController = giver;
    } else {
        platform.hexagon = AddMesh(root, "level_end/platform", LevelEndModels::Platform);
        platform._dropMoney = AddMoney(root, PlatformHeight);
    }
    platform._countText = root.AddChild("Count", {0, PlatformHeight / 2, -PlatformRadius}, {12, 0, 0})
                              .Add<WorldText>("", 2.0F, Vec2(3.6F, 0));
    const EffectLook pieces{.scale = 0.9F, .color = giver ? Palette::Brass : color};
    platform._dropParticle = Effects::Add(root, Effect::ToyPieces, pieces, {0, PlatformHeight / 2, 0});
    return platform;
}

// Sets up the controller completely before the call to `CreatePlatforms`, so keep that call last.
void AddPlatforms(SceneObject& root, const LevelEndLayout& layout, LevelEndCanvasController& canvas) {
    const LevelEndTuning& tuning = Use<LevelEndTuning>();
    auto& rows = root.Add<EndGamePlatformController>();
    // The factory holds its own copy of the gifts, so it does not depend on the layout staying
    // alive, but it does refer to `rows`, on which it is stored.
    rows._endGamePlatformPrefab = [&rows, giver = Ref(canvas), gifts = layout.gifts](SceneObject& platform, int line,
                                                                                     int lane) -> EndGamePlatform& {
        const bool isGift = std::ranges::count(gifts, Vec2Int(line, lane)) > 0;
        return BuildPlatform(platform, rows.LineColor(line), isGift ? giver.Get() : nullptr);
    };
    rows._endGamePlatformsParent = root.AddChild("Platforms").transform;
    rows._finishLine = root.transform;
    rows._distanceBetweenFinishLine = tuning.firstRowZ;
    rows._platformColors = tuning.rowColors;
    rows._offsetBetweenPlatforms = {LaneWidth, 0, tuning.rowSpacing};
    rows._platformLineCount = tuning.rowCount;
    rows._startHealth = tuning.startHealth;
    rows._healthIncreaseGraphMultiplier = tuning.healthGain;
    rows._healthIncreaseGraph = tuning.healthCurve;
    rows.CreatePlatforms();
}

void AddClaimPopup(LevelEndChest& chest) {
    const Ui::PopupView popup = Ui::AddPopup(Ui::AddScreen(chest, "Claim", Ui::Order::Popup), "NEW GUN!", {880, 1070},
                                             {.ribbon = Palette::Purple, .grows = Ui::TallPopup});
    RectTransform& content = Ui::AddGroup(popup.panel, "Content", Placement::Fill({40, 270, 40, 100}));
    chest._weaponImage =
        AddPrize(content, {.picture = Icon::Weapons, .note = "Your extra guns look like this from now on."});
    chest._claimButton = Ui::AddButton(popup.panel, Ui::Bottom(0, 160, 620, 170), {.text = "CLAIM"}).button;
    chest._popupParent = popup.object;
}

/// Wherever its turning has got to, the prize shows the close-up its side rather than its muzzle.
void TurnSideOn(const Transform& turntable) {
    // The offset is taken in the prize's own frame before the rotation changes, then turned along
    // with it, so a model whose origin is off the turntable's middle swings round that middle
    // instead of spinning in place. A prize that already stands at 65 degrees stays exactly where
    // it is. World rotations are used, so the turntable's own angle does not matter.
    constexpr float AlmostSideOn = 65;
    for (Transform* prize : turntable.Children()) {
        const Vec3 offset = glm::inverse(prize->Rotation()) * (prize->Position() - turntable.Position());
        prize->SetRotation(Euler(0, AlmostSideOn, 0));
        prize->SetPosition(turntable.Position() + prize->Rotation() * offset);
    }
}

void AddChest(SceneObject& parent, float z) {
    SceneObject& root = parent.AddChild("Chest", {0, 0, z});
    SceneObject& model = root.AddChild("Model", {0, 1.2F, 0});
    SceneObject& lid = BuildChest(model, ChestTrim::Gold);
    model.transform.SetLocalScale(1.7F);
    ParticleSystem& confetti = Effects::Add(root, Effect::Confetti, {}, {0, 6, -2});
    // The confetti is started at once, while the lid waits 0.2 seconds and then takes half a
    // second to open.
    GameEvents::OnArriveChest.Subscribe(&root, [&lid, &confetti] {
        TweenLocalRotate(lid.transform, {ChestOpenPitch, 0, 0}, 0.5F).SetEase(Ease::OutBack).SetDelay(0.2F);
        confetti.Play();
    });

    constexpr Vec3 PrizeAt{0, 11, -1.5F};
    Effects::Add(root, Effect::Glow, {.scale = 1.8F}, PrizeAt + Vec3(0, 0, 4.5F)).playOnEnable = true;
    auto& chest = root.Add<LevelEndChest>();
    chest._chestRootPosition = root.AddChild("Prize", PrizeAt, {0, 0, 0}).transform;
    // A prize that is scaled by `PrizeScale` under this turntable comes out at 1.6, whatever that
    // constant is.
    chest._chestRootPosition->SetLocalScale(1.6F / LevelEndChest::PrizeScale);
    // Done on arrival and not here, since the turntable has no children yet while the chest is
    // being built.
    GameEvents::OnArriveChest.Subscribe(&chest, [&chest] { TurnSideOn(*chest._chestRootPosition); });
    auto& shot = root.AddChild("ChestCamera", ChestCameraOffset, {ChestCameraPitch, 0, 0}).Add<VirtualCamera>();
    // On a tall screen the shot turns down to keep the line of its top edge and comes nearer along it, until the floor
    // that the 9:16 picture's bottom edge meets, this far ahead, is at the bottom edge again: the chest and its prize
    // grow into the added height.
    constexpr float HalfView = Lens{}.fieldOfView / 2;
    // The height over the sine is the length of the ray along the bottom edge down to the floor,
    // and the cosine turns that into depth along the view axis. With a half view of 20 degrees, it
    // would be 13 / sin 33 * cos 20, or about 22.4.
    shot.bottomFocus =
        ChestCameraOffset.y / std::sin((ChestCameraPitch + HalfView) * Deg2Rad) * std::cos(HalfView * Deg2Rad);
    shot.slidesAlongTopEdge = true;
    chest._chestCam = shot.object;
    chest._chestCam->SetActive(false);
    AddClaimPopup(chest);
}

} // namespace

// Every z in the layout counts from `root`, as do the platform rows and the chest line. The
// returned component is added last, when the whole course already hangs under the root.
LevelEndPrefab& BuildLevelEndCourse(SceneObject& root, const LevelEndLayout& layout, LevelEndCanvasController& canvas) {
    root.name = "LevelEndLayout";
    for (const LevelEndLayout::GatePair& pair : layout.gates) {
        AddGatePair(root, pair);
    }
    for (const LevelEndLayout::Obstacle& target : layout.targets) {
        AddTarget(root, target);
    }
    for (const LevelEndLayout::Obstacle& chest : layout.miniChests) {
        AddMiniChest(root, chest);
    }
    AddPlatforms(root, layout, canvas);

    const float lineZ = Use<LevelEndTuning>().ChestLineZ();
    SceneObject& line = AddModel(root, "level_end/chequered_line", LevelEndModels::ChequeredLine, {0, 0, lineZ});
    // As wide as the track between its kerbs, so the gun cannot pass beside it.
    AddHitBox(line, TrackWidth, 1);
    line.Add<ChestArriveLine>();
    AddChest(root, lineZ + ChestDistance);
    return root.Add<LevelEndPrefab>();
}

} // namespace bw
