/*
 * Builds the pairs of gates that the gun shoots at and drives through. A layout entry becomes one
 * of three kinds: a value gate with a number that hits change, a utility gate that offers a weapon
 * upgrade, or a button gate that offers a block. They share the frame, which brings the posts, a
 * coloured header and the trigger box, and the latter two also share a pane that fills up from
 * below. Once both gates of a pair exist, each is given the other's collider.
 */
#include "content/run/level_end/LevelEndGates.h"

#include "content/art/Models.h"
#include "content/art/Pictures.h"
#include "content/art/Treasures.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "content/merge/TableModels.h"
#include "content/run/level_end/LevelEndModels.h"
#include "content/run/level_end/LevelEndOffers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldCanvas.h"
#include "engine/ui/WorldText.h"
#include "run/level_end/layout/LevelEndButtonRvGate.h"
#include "run/level_end/layout/LevelEndGate.h"
#include "run/level_end/layout/LevelEndUtilityGate.h"

namespace bw {
namespace {

using LevelEndModels::GateHeaderHeight;
using LevelEndModels::GateSize;

// Each trigger is 2 * 4 - 0.2 = 7.8 wide, so a pair covers x from -7.9 to -0.1 and from 0.1 to
// 7.9, nearly the whole track. The gap of 0.2 in the middle is far narrower than the gun, which
// can therefore touch both gates at once but not slip between them.
constexpr float GateX = 4;
// The opening under the header. Panes are centred at half this height, so they stand on the
// ground.
constexpr Vec2 PaneSize{GateSize.x, GateSize.y - GateHeaderHeight};
constexpr float PaneAlpha = 0.75F;
// World units to one canvas unit. Dividing the pane's size by it gives the canvas the pane's exact
// size, and a picture of 560 by 400 units is 5.6 by 4 in the world.
constexpr float CanvasUnit = 0.01F;
// The gun comes from lower z, so negative is towards the player.
constexpr float InFront = -0.25F;

/// Returns the title.
WorldText& AddFrame(SceneObject& root, Color header, std::string_view title) {
    // The posts and the header are models shared by the three kinds of gate. The colour is set on
    // the renderer, not in the mesh, so each header can have its own.
    AddModel(root, "level_end/gate_posts", LevelEndModels::GatePosts);
    AddModel(root, "level_end/gate_header", LevelEndModels::GateHeader).Require<MeshRenderer>().color = header;
    root.Add<BoxCollider>(Vec3(2 * GateX - 0.2F, GateSize.y, 0.6F), Vec3(0, GateSize.y / 2, 0)).SetTrigger(true);
    return root.AddChild("Title", {0, GateSize.y - GateHeaderHeight / 2, InFront})
        .Add<WorldText>(title, 1.2F, Vec2(GateSize.x - 0.8F, 0));
}

// Meant for value gates: a type that is neither of the first two gets the calendar.
Icon IconOf(LevelEndGateType type) {
    return type == LevelEndGateType::FireRate ? Icon::FireRate
           : type == LevelEndGateType::Range  ? Icon::Range
                                              : Icon::Calendar;
}

// Reads `entry.type` without a check, so it must be set. `AddGate` sends only entries with a value
// here.
ShootableGate& BuildValueGate(SceneObject& root, const LevelEndLayout::Gate& entry) {
    auto& gate = root.Add<LevelEndGate>();
    gate._gateType = *entry.type;
    gate._startAmount = entry.start;
    gate._increasePerBulletHit = entry.perHit;
    gate._positiveColor = Palette::Green.WithAlpha(PaneAlpha);
    gate._negativeColor = Palette::Lighter(Palette::Red, 0.3F).WithAlpha(PaneAlpha); // Red numbers stand on it.
    gate._gateNameText = AddFrame(root, Palette::Navy, "");
    gate._gateSprite = root.AddChild("Pane", {0, PaneSize.y / 2, 0}).Add<SpriteRenderer>(nullptr, PaneSize);
    // Well in front, or the pane, whose middle is nearer to a camera above, would be painted over the lower line.
    SceneObject& sign = root.AddChild("Sign", {0, 0, -0.9F});
    gate._hitText = sign.AddChild("Value", {0.9F, 3.5F, 0}).Add<WorldText>("", 2.6F, Vec2(4.4F, 0));
    sign.AddChild("Icon", {-2.35F, 3.5F, 0}).Add<SpriteRenderer>(IconSprite(IconOf(*entry.type)), Vec2(1.9F));
    sign.AddChild("Bullet", {-1, 1.5F, 0}).Add<SpriteRenderer>(IconSprite(Icon::Bullet), Vec2(1.5F));
    gate._increaseAmountText = sign.AddChild("PerHit", {0.6F, 1.5F, 0}).Add<WorldText>("", 1.5F, Vec2(2.2F, 0));
    return gate;
}

/// A dark pane and the picture's dark outline, both of which light up from below. Returns the outline.
UiImage& AddFill(FillingGate& gate, int hits, Color color, const SpritePtr& picture) {
    // From back to front: the pale pane, its stronger light, the picture in plain iron, and the
    // coloured picture. The light and the coloured picture fill together, so colour rises over the
    // iron shape as the pane brightens behind it.
    SceneObject& pane = gate.object.AddChild("Pane", {0, PaneSize.y / 2, 0});
    RectTransform& canvas = pane.Add<WorldCanvas>(PaneSize / CanvasUnit, CanvasUnit).rect;
    Ui::AddImage(canvas, Ui::Fill(), nullptr, Palette::Lighter(color, 0.5F).WithAlpha(PaneAlpha));
    UiImage& light = Ui::AddImage(canvas, Ui::Fill(), nullptr, color.WithAlpha(0.85F));
    UiImage& outline = Ui::AddPicture(canvas, Ui::Sized(560, 400), picture);
    outline.color = Palette::Iron;
    gate._hitRequirement = hits;
    gate._fillImage = {Ui::AddPicture(canvas, Ui::Sized(560, 400), picture), light};
    for (UiImage* image : gate._fillImage) {
        image->fillMethod = FillMethod::BottomToTop;
    }
    return outline;
}

/// Bullets standing side by side, fanned out by that angle each.
SpritePtr BulletsPicture(const std::string& key, int count, float spread, const ModelRecipe& decorate = {}) {
    // Captures copies, so it can still be run after the arguments are gone. The decoration is
    // cached under the same key as the picture, so each combination of arguments needs a key of
    // its own.
    const auto mesh = [=] {
        Mesh bullets = decorate ? *CachedMesh(key, decorate) : Mesh();
        for (int i = 0; i < count; ++i) {
            // Counts from the middle of the row. Two bullets get -0.5 and 0.5, so with a spread of
            // 50 they stand at x = -0.4 and 0.4, turned by 25 and -25 degrees. A single bullet
            // gets 0 and stands upright in the middle.
            const float side = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
            bullets.Append(*FineBulletMesh(), Compose({side * 0.8F, 0, 0}, Euler(0, 0, -side * spread), Vec3(1)));
        }
        return std::make_shared<const Mesh>(std::move(bullets));
    };
    return MeshPicture(key, mesh, {.angles = {0, 0, 0}});
}

// The same outline twice, the orange one at 0.72 of the size so that red is left showing round it.
// They lie at different depths, or the two flat faces would fight for the same plane.
void Flames(MeshBuilder& m) {
    const MeshBuilder::Outline flame{{-0.5F, -0.15F}, {-0.85F, 0.5F}, {-0.8F, 1.5F}, {-0.45F, 1.2F}, {0.05F, 2.2F},
                                     {0.4F, 1.35F},   {0.75F, 1.7F},  {0.85F, 0.5F}, {0.5F, -0.15F}};
    m.Glow(Palette::Red).Extrude({0, 0, 0.8F}, Axis::Z, flame, 0.1F);
    m.At({0, 0, 0.6F}, {}, Vec3(0.72F), [&] { m.Glow(Palette::Orange).Extrude({}, Axis::Z, flame, 0.1F); });
}

// A type without a case of its own is shown as the cannon, so a new utility gate needs a case
// here. The titles are literals, which is why views of them can be returned.
std::pair<std::string_view, SpritePtr> PrizeOf(LevelEndGateType type) {
    switch (type) {
    case LevelEndGateType::DoubleGun:
        return {"Double Gun", GunRowPicture(2)};
    case LevelEndGateType::BurningBullets:
        return {"Fire Bullets", BulletsPicture("level_end/burning", 1, 0, Flames)};
    case LevelEndGateType::SplitGate:
        return {"Split Shot", BulletsPicture("level_end/split", 2, 50)};
    default:
        return {"Cannon", LevelEndModels::CannonPicture()};
    }
}

ShootableGate& BuildUtilityGate(SceneObject& root, const LevelEndLayout::Gate& entry) {
    const auto [title, picture] = PrizeOf(*entry.type);
    auto& gate = root.Add<LevelEndUtilityGate>();
    gate._gateType = *entry.type;
    AddFrame(root, Palette::Purple, title);
    AddFill(gate, entry.hits, Palette::Gem, picture);
    return gate;
}

ShootableGate& BuildButtonGate(SceneObject& root, const LevelEndLayout::Gate& entry) {
    auto& gate = root.Add<LevelEndButtonRvGate>();
    // Levels count from 1 and the array from 0: the picture of level 1 goes to index 0, and it is
    // the one that the pane shows at first.
    for (int level = 1; level <= LevelEndButtonRvGate::HighestButtonLevel; ++level) {
        gate._buttonSprites.at(level - 1) = BlockPicture(level);
    }
    // Moved right to make room for the video icon, which takes up x from -2.55 to -1.05.
    AddFrame(root, Palette::Orange, "Block").transform.Translate({0.9F, 0, 0});
    root.AddChild("Video", {-1.8F, GateSize.y - GateHeaderHeight / 2, InFront})
        .Add<SpriteRenderer>(IconSprite(Icon::Video), Vec2(1.5F));
    // This gate keeps the iron outline too, since it holds pictures for several levels and the
    // outline has to match the one in the fill.
    gate._blackImage = AddFill(gate, entry.hits, Palette::Amber, gate._buttonSprites.front());
    return gate;
}

ShootableGate* AddGate(SceneObject& parent, const std::optional<LevelEndLayout::Gate>& entry, Vec3 at) {
    if (!entry) {
        return nullptr;
    }
    // An entry with neither a value nor a type is the block gate, because `ReadGate` leaves the
    // type empty for it. The value has to be asked for first, as value gates have a type as well.
    const auto build = entry->HasValue() ? BuildValueGate : entry->type ? BuildUtilityGate : BuildButtonGate;
    return &build(parent.AddChild("Gate", at), *entry);
}

} // namespace

void AddGatePair(SceneObject& parent, const LevelEndLayout::GatePair& pair) {
    ShootableGate* left = AddGate(parent, pair.left, {-GateX, 0, pair.z});
    ShootableGate* right = AddGate(parent, pair.right, {GateX, 0, pair.z});
    // Linked only after both are built, since the colliders come with their frames. A gate that
    // stands alone gets no sibling.
    if (left && right) {
        left->_siblingCollider = right->object.Get<Collider>();
        right->_siblingCollider = left->object.Get<Collider>();
    }
}

} // namespace bw
