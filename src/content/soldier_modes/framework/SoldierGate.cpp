/*
 * Builds the gate where a run pays bullets to enter a soldier mission, from the level's data to a
 * wired scene object. ReadSoldierGate turns the level's table into a plan; BuildSoldierGate passes
 * that plan to AddGate and then adds a loader that refers to the finished gate. AddGate creates
 * the SoldierTransition and hands it to helpers that hang children on its object and store
 * references to them in its fields. The cost must be in place before the ammo box is made, because
 * the box takes its size from it. Distances along z count from the ammo box, and the run arrives
 * from negative z.
 */
#include "content/soldier_modes/framework/SoldierGate.h"

#include "content/art/Effects.h"
#include "content/art/MeshBuilder.h"
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/scenery/Scenery.h"
#include "content/art/ui/Icons.h"
#include "content/meta/SoldierCards.h"
#include "content/soldier_modes/framework/GateOffers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/storage/DataNode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldCanvas.h"
#include "engine/ui/WorldText.h"
#include "run/level_end/PopUpOffer.h"
#include "soldier_modes/framework/gate/SoldierLoader.h"
#include "soldier_modes/framework/gate/SoldierTransition.h"

#include <fmt/core.h>

namespace bw {
namespace {

using namespace Palette;

// At 60 the box has 5 columns and 12 rows. A higher limit would add rows only, so the box would
// grow along x: it is already about 9.5 wide with its walls, on a pad 14.8 across.
constexpr int HighestCost = 60;

// Along the track, from the ammo box.
constexpr float TriggerZ = -28;
// Lies between the trigger at -28 and the box at 0, so the run crosses the trigger first and still
// has 21.5 units to go before it stops.
constexpr float StopZ = -6.5F;
constexpr float ArchZ = 5;

// Half the span of the arch: the towers stand at -9.6 and 9.6, and the banner is 19.2 wide so that
// its ends reach the middle of each tower.
constexpr float TowerX = 9.6F;
constexpr float BannerY = 9;
constexpr float PadRadius = 7.4F;

constexpr Vec3 CameraPosition{0, 16, -31};
constexpr float CameraPitch = 15;
/// Above the run's camera, and below a mission's.
constexpr int CameraPriority = 30;

/// Nearer the camera than the bullets that jump past it.
constexpr Vec3 CostAt{0, 8.3F, -9};

constexpr float CardUnit = 0.0068F;
/// Where the card comes to hang, as the gate's camera sees it.
constexpr Vec3 CardInView{0, 6.1F, 18};

constexpr float BulletSpacing = 0.72F;
constexpr float BoxFloor = 0.45F;

// Each disc is narrower and taller than the one under it (radius 7.4, 6.9, 6.5 and height 0.05,
// 0.08, 0.11). The lower ones therefore show as rings, and no two top faces share a height and
// flicker.
void PaintPad(MeshBuilder& m) {
    m.Sides(32).Paint(Navy).Cylinder({}, PadRadius, 0.05F);
    m.Paint(Brass).Cylinder({}, PadRadius - 0.5F, 0.08F);
    m.Paint(Blue).Cylinder({}, PadRadius - 0.9F, 0.11F);
    m.Paint(Lighter(Blue, 0.3F)).Extrude({0, 0.07F, 0}, Axis::Y, StarOutline(5, PadRadius - 1.4F, 2.9F), 0.14F);
    // Three chevrons on the approach, before the pad's near edge at z -7.4.
    for (const float z : {-11.0F, -14.5F, -18.0F}) {
        m.Paint(Lighter(Blue, 0.45F))
            .Extrude({0, 0.02F, z}, Axis::Y, {{-4, 0}, {0, 2.2F}, {4, 0}, {4, -1.4F}, {0, 0.8F}, {-4, -1.4F}}, 0.04F);
    }
}

// The parts overlap a little so that no gap shows between them: the base ends at 0.6 where the
// shaft starts at 0.5, and the shaft ends at 10.3 inside a cap that spans 10.2 to 11. The
// cartridge stands on the cap's top, so its 11 and 13 must move with the cap.
void PaintTower(MeshBuilder& m) {
    m.Paint(Concrete).Box({0, -1.6F, 0}, {3.6F, 4.4F, 3.6F}, 0.25F);
    m.Paint(Blue).Taper({0, 5.4F, 0}, {2.7F, 9.8F, 2.7F}, {0.85F, 0.85F});
    m.Metal(Brass).Box({0, 1.1F, 0}, {3, 0.7F, 3}, 0.12F).Box({0, 6.4F, 0}, {2.7F, 0.45F, 2.7F}, 0.1F);
    m.Paint(Navy).Box({0, 10.6F, 0}, {3.1F, 0.8F, 3.1F}, 0.2F);
    m.Paint(White).Extrude({0, 3.9F, -1.3F}, Axis::Z, StarOutline(5, 0.9F, 0.4F), 0.2F);
    // A cartridge for a spire.
    m.Sides(12).Metal(Brass).Cylinder({0, 11, 0}, 0.95F, 2);
    m.Metal(Copper).Lathe({0, 13, 0}, Axis::Y, {{0.85F, 0}, {0.75F, 0.7F}, {0.42F, 1.4F}, {0, 1.8F}});
}

// The stars lie at 5.6 and 7.1 on either side, which leaves the middle free for the "Ready" text.
void PaintBanner(MeshBuilder& m) {
    m.Paint(Navy).Box({}, {2 * TowerX, 2.5F, 1.3F}, 0.15F);
    m.Metal(Brass).Row(2, {0, 2.5F, 0}, [&] { m.Box({0, -1.25F, 0}, {2 * TowerX, 0.3F, 1.55F}); });
    m.MirrorX([&] {
        m.Row(2, {1.5F, 0, 0}, [&] {
            m.Paint(Brass).Extrude({5.6F, 0, -0.65F}, Axis::Z, StarOutline(5, 0.62F, 0.28F), 0.16F);
        });
    });
}

/// An open box about a floor of that size, with its lid thrown back.
void PaintAmmoBox(MeshBuilder& m, Vec2 floor) {
    constexpr float Wall = 0.3F;
    constexpr float Height = 1.35F;
    const Vec2 outer = floor + 2 * Wall;
    m.Paint(Darker(Olive, 0.55F)).Box({0, BoxFloor / 2, 0}, {floor.x, BoxFloor, floor.y});
    // The box is drawn at the near wall, and the row's step of one depth less one wall's thickness
    // puts its copy exactly at the far wall. The brass corners below use the same step.
    m.Paint(Olive).Row(2, {0, 0, outer.y - Wall}, [&] {
        m.Box({0, Height / 2, (Wall - outer.y) / 2}, {outer.x, Height, Wall}, 0.06F);
    });
    m.MirrorX([&] {
        m.Paint(Olive).Box({(outer.x - Wall) / 2, Height / 2, 0}, {Wall, Height, outer.y}, 0.06F);
        m.Metal(Gunmetal).Torus({outer.x / 2 + 0.1F, 0.8F, 0}, Axis::Y, 0.5F, 0.1F);
        m.Metal(Brass).Row(2, {0, 0, outer.y - Wall}, [&] {
            m.Box({(outer.x - Wall) / 2, Height / 2, (Wall - outer.y) / 2}, {0.5F, Height + 0.1F, 0.5F}, 0.08F);
        });
    });
    m.Paint(Yellow).Box({0, 0.72F, -outer.y / 2}, {floor.x * 0.7F, 0.3F, 0.06F});
    // The origin moves to the top of the far wall, which acts as the hinge. The lid is drawn
    // upright from there, as long as the box is deep, and the 32 degrees lean it away from the
    // camera.
    m.At({0, Height, outer.y / 2}, {32, 0, 0}, [&] {
        m.Paint(Olive).Box({0, outer.y / 2, 0.1F}, {outer.x, outer.y, Wall}, 0.08F);
        m.Paint(Darker(Olive, 0.3F)).Box({0, outer.y / 2, 0}, {floor.x - 0.3F, floor.y - 0.3F, 0.2F});
    });
}

/// The box is made just large enough for the cost to fill it.
void AddAmmoBox(SoldierTransition& gate) {
    // More columns keep the box from getting too long as the cost rises. A cost of 20 gives 4
    // columns and, rounded up, (20 + 3) / 4 = 5 rows; the last row may be partly empty when the
    // cost is no multiple of the columns.
    const int columns = gate._bulletCost <= 18 ? 3 : gate._bulletCost <= 40 ? 4 : 5;
    const int rows = (gate._bulletCost + columns - 1) / columns;
    // From the centre of the first bullet to that of the last, hence one less than each count: 5
    // rows and 4 columns span 2.88 by 2.16. The floor adds 1.4 spacings in all, about half a unit
    // on each side.
    const Vec2 span = Vec2(rows - 1, columns - 1) * BulletSpacing;
    gate._ammoBox = AddModel(gate.object, fmt::format("gate/ammo_box/{}/{}", rows, columns), [span](MeshBuilder& m) {
                        PaintAmmoBox(m, span + 1.4F * BulletSpacing);
                    }).transform;
    // The stack starts at a corner, half a span back from the middle, so that the bullets end up
    // centred on the floor. Rows run along x and columns along z, here as in the ratio and the
    // offsets below.
    gate._stackRoot = gate.object.AddChild("Stack", {-span.x / 2, BoxFloor, -span.y / 2}).transform;
    gate._stackDimensionRatio = {rows, 1, columns};
    gate._stackPointsOffset = {BulletSpacing, 1.5F, BulletSpacing};
}

void AddTexts(SoldierTransition& gate) {
    SceneObject& texts = gate.object.AddChild("Texts");
    gate._textsParent = texts;
    // Set 0.8 before the arch's centre, just clear of the banner's brass rails, which come forward
    // 0.775.
    gate._readyText = texts.AddChild("Ready", {0, BannerY, ArchZ - 0.8F}).Add<WorldText>("Ready", 2.1F);
    gate._bulletCostText = texts.AddChild("Cost", CostAt, {CameraPitch, 0, 0}).Add<WorldText>("", 1.9F);
    SceneObject& go = texts.AddChild("Go", {0, 7, -1}, {CameraPitch, 0, 0});
    go.SetActive(false);
    gate._goText = go.Add<WorldText>("GO!", 5.0F);
    gate._goText->color = Lime;
}

void AddCardAndCamera(SoldierTransition& gate) {
    SceneObject& shot = gate.object.AddChild("GateCamera", CameraPosition, {CameraPitch, 0, 0});
    shot.SetActive(false);
    gate._transitionCam = shot.Add<VirtualCamera>();
    gate._transitionCam->priority = CameraPriority;
    // A child of the camera, so the card's end point keeps its place in the picture if the camera
    // is moved or turned.
    gate._cardZoomEndPoint = shot.AddChild("CardEnd", CardInView).transform;

    // Half the card's height is added because the holder marks the card's centre. Its lower edge
    // is then 1.5 above the banner's centre, just over the upper rail, which ends at 1.4.
    SceneObject& holder = gate.object.AddChild("Card", {0, BannerY + 1.5F + BigCardSize.y * CardUnit / 2, ArchZ});
    holder.SetActive(false);
    holder.Add<WorldCanvas>(BigCardSize, CardUnit);
    gate._cardCanvas = holder;
    gate._cardDefaultPoint = holder.transform;
    gate._bigCards = BigCardTemplates();
}

void AddStars(SoldierTransition& gate) {
    SceneObject& stars = gate.object.AddChild("Stars", {0, BannerY + 4.6F, ArchZ - 1}, {CameraPitch, 0, 0});
    stars.SetActive(false);
    gate._starsParent = stars;
    // Left to right, which is also the order in _stars. The middle star is larger and higher, and
    // the outer two are turned 14 degrees in opposite directions.
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        const Vec2 size(side == 0 ? 6.6F : 5.2F);
        SceneObject& socket = stars.AddChild("Socket", {side * 5.5F, side == 0 ? 1.4F : 0, 0}, {0, 0, side * -14});
        socket.Add<SpriteRenderer>(IconSprite(Icon::StarEmpty), size);
        // The filled star lies exactly over the empty one and starts fully transparent, so only
        // the empty socket shows until its alpha is raised. The higher sorting order keeps it in
        // front.
        auto& star = socket.AddChild("Star").Add<SpriteRenderer>(IconSprite(Icon::Star), size, White.WithAlpha(0));
        star.sortingOrder = 1;
        gate._stars.emplace_back(star);
    }
    gate._confetti = Effects::Add(gate.object, Effect::Confetti, {.scale = 1.6F}, {0, 5, 0});
}

/// Clouds far beyond the arch for the sky that only a tall screen sees over it from the gate's camera, which stands
/// still while the gate plays out: one high, where the 9:16 picture's top edge looks, and two lower, down to the
/// horizon.
void AddTallScreenSky(SceneObject& gate) {
    constexpr float Distance = 300;
    struct Cloud {
        float across;
        /// Degrees over the level of the camera.
        float rise;
        float scale;
    };
    std::vector<CloudPlace> places;
    for (const Cloud cloud : {Cloud{-45, 18, 1.6F}, Cloud{50, 12, 1.6F}, Cloud{-20, 6, 1.4F}}) {
        // The angle is turned into a height at the clouds' distance: 18 degrees gives 16 + 300 *
        // 0.325, or about 113.
        const float height = CameraPosition.y + Distance * std::tan(cloud.rise * Deg2Rad);
        places.push_back({.at = {cloud.across, height, CameraPosition.z + Distance}, .scale = cloud.scale});
    }
    AddTallScreenClouds(gate, SceneryTheme::Meadow, places);
}

} // namespace

std::optional<SoldierGatePlan> ReadSoldierGate(const DataNode& level) {
    if (!level.Has("soldier_gate")) {
        return std::nullopt;
    }
    const DataNode gate = level.Table("soldier_gate");
    gate.AllowOnly({"z", "cost", "soldier"});
    SoldierGatePlan plan{gate.Float("z"), gate.Int("cost", Between(SoldierTransition::SmallestCost, HighestCost)), {}};
    // Without a soldier the field stays empty, which later makes BuildSoldierGate choose the
    // ordinary loader.
    if (gate.Has("soldier")) {
        plan.bonusSoldier = gate.Choice<SoldierType>("soldier", SoldierTypeNames);
    }
    return plan;
}

SoldierTransition& AddGate(SceneObject& level, float z, int cost) {
    SceneObject& root = level.AddChild("SoldierGate", {0, 0, z});
    auto& gate = root.Add<SoldierTransition>();
    // Must come before AddAmmoBox, which reads the cost back from the gate to size the box and the
    // stack.
    gate._bulletCost = cost;
    gate._consumePercentage = static_cast<float>(cost);
    // A thin wall across the track, 40 wide and 30 high, so that the run can't pass beside or over
    // it.
    root.Add<BoxCollider>(Vec3(40, 30, 1), Vec3(0, 0, TriggerZ)).SetTrigger(true);
    gate._stopTransform = root.AddChild("Stop", {0, 0, StopZ}).transform;

    SceneObject& ground = root.AddChild("Ground");
    gate._groundParent = ground;
    AddMesh(ground, "gate/pad", PaintPad).castShadows = false;
    AddModel(ground, "gate/tower", PaintTower, {-TowerX, 0, ArchZ});
    AddModel(ground, "gate/tower", PaintTower, {TowerX, 0, ArchZ});
    gate._banner = AddModel(ground, "gate/banner", PaintBanner, {0, BannerY, ArchZ}).transform;

    AddAmmoBox(gate);
    AddTexts(gate);
    AddCardAndCamera(gate);
    AddStars(gate);
    AddTallScreenSky(root);
    gate._popUpOffer = BuildLootOffer(root.AddChild("LootOffer"));
    return gate;
}

SoldierTransition& BuildSoldierGate(SceneObject& level, const SoldierGatePlan& plan) {
    SoldierTransition& gate = AddGate(level, plan.z, plan.cost);
    // The loader is a child of the level rather than of the gate, and it is built last because
    // both kinds need a reference to the finished gate.
    SceneObject& loader = level.AddChild("SoldierLoader");
    BuildWeaponOffer(loader);
    if (plan.bonusSoldier) {
        auto& single = loader.Add<SingleSoldierLoader>();
        single._soldierToLoad = *plan.bonusSoldier;
        single._soldierTransition = gate;
    } else {
        loader.Add<SoldierLoader>()._soldierTransitions = {gate};
    }
    return gate;
}

} // namespace bw
