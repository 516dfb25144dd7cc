/*
 * Assembles the merge table: drag input, grid, locked areas, slots and a template for each block
 * level. BuildMergeBoard fills the fields of MergeController, which receives blocks and cells as
 * builder functions to call when it needs one. Fingers, blocks, cells and slots find each other
 * through trigger colliders on separate layers, so a layer set on an object here has to match the
 * mask that looks for it. Shapes, prices and colours come from MergeTableData; BlockFeel and
 * BoardFeel add sound and motion by listening to events.
 */
#include "content/merge/MergeBoard.h"

#include "content/art/Effects.h"
#include "content/art/Models.h"
#include "content/art/ui/UiKit.h"
#include "content/merge/MergeTableData.h"
#include "content/merge/TableLayout.h"
#include "content/merge/TableModels.h"
#include "core/Layers.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Cached.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldText.h"
#include "merge/board/BlockMovement.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeInput.h"
#include "merge/board/MergeSocket.h"
#include "merge/board/PlacementNode.h"
#include "merge/board/TutorialEvents.h"
#include "merge/board/UnlockableArea.h"

#include <fmt/core.h>

namespace bw {
namespace {

using namespace TableLayout;

constexpr float CarryHeight = Floor + 1.5F;
/// Puts the ghost of a block from a slot under the finger, and the block itself in sight above it.
constexpr float CarryAhead = 1.6F;
// Slightly above the height at which blocks rest, so that the ghost does not coincide with the
// surface below it.
constexpr float GhostHeight = Floor + 0.06F;
constexpr float PopSeconds = 0.28F;

// The key names the model and the shape but no level, so blocks of one shape share a mesh. For a
// shape whose enum value is 2, the ghost is "merge/ghost/2" and the lid "merge/lid/2".
std::string ShapeKey(std::string_view model, const BlockShapeData& shape) {
    return fmt::format("merge/{}/{}", model, static_cast<int>(shape._blockSpaheTypes));
}

// The cache goes by name alone: a second colour under a name already used would get the first
// one's material. All blocks share these materials.
MaterialPtr GhostMaterial(const std::string& name, Color color) {
    return Cached("merge/ghost/" + name, [color] { return Material::Transparent(color, Shading::Unlit); });
}

/// Squashes a block's model as it appears and as it lands, and gives the handling its sounds.
class BlockFeel final : public Component {
public:
    // OnCreate dereferences this, so it must be set before that runs; BuildBlock does it straight
    // after adding the component.
    Ref<Transform> body;

private:
    void OnCreate() override {
        // Needs a BlockMovement on the same object, which is why BuildBlock adds that one first.
        auto& movement = object.Require<BlockMovement>();
        movement.OnLifted.Subscribe(this, [] { SoundManager::Instance()->PlayKeyboardSound(); });
        movement.OnDropped.Subscribe(this, [this] {
            // Flattens the block by about a third and widens it a little, then lets it spring
            // back.
            TweenPunchScale(*body, {0.1F, -0.35F, 0.1F}, 0.22F);
            SoundManager::Instance()->PlayVoxelSound(true);
        });
        // Starts small and grows to full size, with OutBack carrying it a little beyond 1 before
        // it settles.
        body->SetLocalScale(0.3F);
        TweenScale(*body, 1.0F, PopSeconds).SetEase(Ease::OutBack, 3);
        // A block may be picked up while it still pops or squashes. Finishing its tweens at once
        // leaves it at full size in the hand.
        movement.OnLifted.Subscribe(this, [this] { CompleteTweens(*body); });
    }
};

/// The sounds and sparks of buying and merging.
class BoardFeel final : public Component {
    void OnEnable() override {
        Listen(TutorialEvents::OnBuyButton, [] { SoundManager::Instance()->PlayBubbleSound(); });
        Listen(TutorialEvents::OnUpgraded, [](BulletButton& block) {
            // Levels count from 1 and the list from 0, so level 3 reads entry 2.
            const Color color = Use<MergeTableData>().blocks.at(block.Level - 1).color;
            // The place is dereferenced, so the event must come when the upgraded block already
            // has one.
            const Vec3 slot = BlockMovement::Of(block).Place()->transform.Position();
            Instantiate(Effects::OneShot(Effect::Upgrade, {.scale = 0.9F, .color = Palette::Lighter(color)}),
                        slot + Axis::Up * 2.0F);
            SoundManager::Instance()->PlayGateSound();
            HapticManager::Instance()->FrequentVibrate();
        });
    }
};

void AddBlockMovement(SceneObject& root, BulletButton& block) {
    // A copy, because the recipe for the ghost captures the shape.
    const BlockShapeData shape = block._blockShapeData;
    auto& movement = root.Add<BlockMovement>();
    movement._bulletButton = block;
    for (const Vec2Int& cell : shape.BlockDimension()) {
        // Half the height up, so the collider's underside is level with the block's origin. One
        // collider for each cell makes an L-shaped block respond in its L and not in the gap.
        const Vec3 middle = Vec3(cell.x, 0, cell.y) * Cell + Axis::Up * (BlockHeight / 2);
        movement.cellColliders.emplace_back(
            root.Add<BoxCollider>(Vec3(Cell, BlockHeight, Cell), middle).SetTrigger(true));
    }
    // Gives a seated block an equal share of the row, counted with the extra slot in it. A block
    // of several cells is shrunk when seated, so the size is divided by that scale beforehand: for
    // a share of 3 and a scale of 0.5 the collider is 6, which shrinks back to 3.
    const float seat = SlotRowWidth / (SlotCount + 1) / (block._isScalable ? SeatedScale : 1);
    movement.seatCollider =
        root.Add<BoxCollider>(Vec3(seat, BlockHeight, seat), ShapeCenter(shape) + Axis::Up * (BlockHeight / 2))
            .SetTrigger(true);
    // Off from the start, which leaves the cell colliders in charge; left on, the two kinds would
    // overlap.
    movement.seatCollider->SetEnabled(false);

    SceneObject& ghost =
        AddModel(root, ShapeKey("ghost", shape), [shape](MeshBuilder& m) { TableModels::Ghost(m, shape); });
    ghost.SetActive(false);
    movement._ghostMeshRenderer = ghost.Require<MeshRenderer>();
    // Must stay the layer that BuildCell puts on its cells, or the block finds no place to go.
    movement._placementNodeLayer = MaskOf(Layers::PlacementNode);
    movement._ghostOffsetY = GhostHeight;
    movement._placeableMat = GhostMaterial("placeable", Lerp(Palette::Green, Palette::Lime, 0.4F).WithAlpha(0.92F));
    movement._movingMat = GhostMaterial("moving", Palette::White.WithAlpha(0.3F));
    movement._forbiddenMat = GhostMaterial("forbidden", Palette::Red.WithAlpha(0.9F));
}

BulletButton& BuildBlock(SceneObject& root, int level) {
    // Levels start at 1; one outside the list makes at() throw.
    const BlockDesign& design = Use<MergeTableData>().blocks.at(level - 1);
    root.name = fmt::format("Block{}", level);
    auto& block = root.Add<BulletButton>();
    block.Level = level;
    block.ButtonValue = design.bullets;
    block._reducePerTick = design.perTick;
    block._blockShapeData = design.shape;
    // Blocks of one cell keep their size in a slot; larger ones are shrunk to fit.
    block._isScalable = design.shape.BlockDimension().size() > 1;

    // The body's origin is the block's middle, which is what it pops about.
    const Vec3 middle = ShapeCenter(design.shape);
    SceneObject& body = root.AddChild("Body", middle);
    // Undoes the body's offset. With the middle at x = 1 the mesh sits at -1 within the body, so
    // its origin falls on the block's own.
    block._blockMeshFilter = body.AddChild("Mesh", -middle).Add<MeshRenderer>(BlockMesh(level));
    // The label hangs under the body, so the middle is taken off here too. It floats above the
    // block, a little to the front, and is tilted by the camera's pitch to be read straight on.
    const Vec3 labelAt = BlockLabelCell(design.shape) - middle + Vec3(0, BlockHeight + 0.6F, -0.62F);
    block._bulletCountText = body.AddChild("Count", labelAt, {CameraPitch, 0, 0})
                                 .Add<WorldText>("", block._isScalable ? 1.45F : 1.05F, Vec2(Cell + 0.6F, 0));

    AddBlockMovement(root, block);
    root.Add<BlockFeel>().body = body.transform;
    return block;
}

PlacementNode& BuildCell(SceneObject& root) {
    root.SetLayer(Layers::PlacementNode);
    AddMesh(root, "merge/tile", TableModels::Tile).castShadows = false;
    root.Add<BoxCollider>(Vec3(Cell, 0.2F, Cell)).SetTrigger(true);
    return root.Add<PlacementNode>();
}

// The two looks need separate mesh names, as a shared one would give both slots the same colour.
// The trigger is 0.8 deeper than the slot is wide, which makes it easier to hit.
MergeSocket& AddSlot(SceneObject& parent, Vec3 position, bool isExtra) {
    SceneObject& slot = parent.AddChild(isExtra ? "ExtraSlot" : "Slot", position);
    slot.SetLayer(Layers::MergeSocket);
    AddMesh(slot, isExtra ? "merge/extra_slot" : "merge/slot",
            [isExtra](MeshBuilder& m) { TableModels::Slot(m, isExtra ? Palette::Green : Palette::Brass); });
    slot.Add<BoxCollider>(Vec3(SlotSize, 1, SlotSize + 0.8F)).SetTrigger(true);
    return slot.Add<MergeSocket>();
}

/// The padlock rattles and springs off, just before the lid goes.
void SpringLock(Transform& padlock) {
    SoundManager::Instance()->PlayStarSuccessSound();
    Instantiate(Effects::OneShot(Effect::Sparkle), padlock.Position() + Axis::Up);
    // The two steps take 0.6 and 0.4 of OpenDelay, so the whole show ends just as the delay does.
    // Changed shares should still add up to 1.
    Sequence(padlock)
        .Append(TweenPunchRotation(padlock, {0, 30, 0}, UnlockableArea::OpenDelay * 0.6F, 14))
        .Join(TweenScale(padlock, 1.5F, UnlockableArea::OpenDelay * 0.6F))
        .Append(TweenLocalMoveY(padlock, 5, UnlockableArea::OpenDelay * 0.4F))
        .Join(TweenScale(padlock, 0.0F, UnlockableArea::OpenDelay * 0.4F).SetEase(Ease::InBack))
        .AppendCallback([at = padlock.Position()] {
            // The position was read when the sequence was put together, so the pieces burst where
            // the lock hung and not 5 units higher, where it has gone by now.
            Instantiate(Effects::OneShot(Effect::ToyPieces, {.scale = 0.7F, .color = Palette::Wood}), at);
        });
}

UnlockableArea& AddArea(SceneObject& parent, const AreaDesign& design) {
    const BlockShapeData shape = design.shape;
    const Vec3 middle = ShapeCenter(shape);
    SceneObject& root = parent.AddChild("LockedArea");
    // The lid is a BulletButton like the blocks and carries the same shape data, but no level is
    // set for it.
    auto& blocker = root.Add<BulletButton>();
    blocker._blockShapeData = shape;
    blocker._blockMeshFilter =
        AddMesh(root, ShapeKey("lid", shape), [shape](MeshBuilder& m) { TableModels::Lid(m, shape); });
    // Comes after the mesh is assigned, since the collider takes its size from the mesh's bounds.
    root.Add<BoxCollider>(blocker.MeshBounds()).SetTrigger(true);
    SceneObject& padlock = AddModel(root, "merge/padlock", TableModels::Padlock, middle + Vec3(0, 0.35F, 0.6F));

    RectTransform& sign = Ui::AddBillboard(root, "Price", middle + Vec3(0, 1, -1.3F), {230, 90}, 3.5F);
    Ui::AddBox(sign, Ui::Fill(), Palette::Ink.WithAlpha(0.8F), 45);
    // Both the price and the video badge are built, and UnlockableArea is handed both, along with
    // the type that tells which one applies.
    const Ui::AmountView price = Ui::AddAmount(sign, Ui::Sized(205, 70), Icon::Money, "");
    const Ui::BadgeView video = Ui::AddBadge(sign, Ui::Sized(236, 96), "", Palette::Amber);
    Ui::AddAmount(video, Ui::At(0, 5, 200, 58), Icon::Video, "FREE");

    auto& area = root.Add<UnlockableArea>();
    area.LockStartCoordinate = design.at;
    // An area without a price is opened by a video and costs 0. A price of 0 would still count as
    // money, because the test is whether there is a price at all.
    area._unlockType = design.price ? UnlockableArea::UnlockType::Money : UnlockableArea::UnlockType::Ads;
    area._unlockCost = design.price.value_or(0);
    area._costText = price.label;
    area._gemImage = price.icon.object;
    area._adsImage = video.object;
    area._bulletButton = blocker;
    area.OnPaid.Subscribe(&area, [&padlock, &sign] {
        sign.object.SetActive(false);
        SpringLock(padlock.transform);
    });
    return area;
}

void AddAreas(MergeController& board) {
    const std::vector<AreaDesign>& designs = Use<MergeTableData>().areas;
    for (const AreaDesign& design : designs) {
        UnlockableArea& area = AddArea(board.object, design);
        // Its key in the save, also before a save has mentioned it.
        area.Index = static_cast<int>(board._unlockAreas.size());
        board._unlockAreas.emplace_back(area);
    }
    // A second pass, because an area may lead to one further down the list: if area 0 leads to 2,
    // that one does not exist yet while area 0 is built. A number outside the list throws.
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (const std::optional<int> next = designs[i].leadsTo) {
            board._unlockAreas[i]->_connectedUnlockArea = board._unlockAreas.at(*next);
        }
    }
}

void AddInput(SceneObject& root) {
    // Level with the top of a carried block, which then moves on the screen exactly as the finger does.
    SceneObject& plane = root.AddChild("DragPlane", {0, CarryHeight + BlockHeight, FrontZ / 2});
    plane.SetLayer(Layers::MergeInput);
    // Much larger than the table, so that a finger dragged past the edge still meets the plane.
    plane.Add<BoxCollider>(Vec3(120, 0.02F, 120)).SetTrigger(true);

    auto& input = root.Add<MergeInput>();
    input._inputLayer = MaskOf(Layers::MergeInput);
    input._mergeSocket = MaskOf(Layers::MergeSocket);
    // Together with the plane's height this keeps carried blocks under the finger; the plane lies
    // one BlockHeight above it, so the two must change together.
    input._buttonOffsetY = CarryHeight;
    input._buttonOffsetZ = CarryAhead;
}

} // namespace

MergeController& BuildMergeBoard(SceneObject& root) {
    AddInput(root);
    auto& board = root.Add<MergeController>();
    // Templates and pictures are stored in order of level, with level 1 at index 0. Both lists
    // must be filled in step.
    for (int level = 1; level <= std::ssize(Use<MergeTableData>().blocks); ++level) {
        board._blockPrefabs.emplace_back(
            [level](SceneObject& block) -> BulletButton& { return BuildBlock(block, level); });
        board._buttonSprites.push_back(BlockPicture(level));
    }
    board._upgradedButtonParticle = Effects::OneShot(Effect::Upgrade);

    board._placementNodesDimension = GridSize;
    board._placementNodePrefab = BuildCell;
    board._startPosition = FirstCell;
    board._nodeOffset = Cell;
    board._tableTransform = root.AddChild("Cells").transform;
    board.PlacementOffsetY = Floor;
    AddAreas(board);

    // The ordinary slots are spread as a full row of SlotCount, with no gap left for the extra
    // one.
    for (int index = 0; index < SlotCount; ++index) {
        board._mergeSockets.emplace_back(AddSlot(root, SlotAt(index, SlotCount), false));
    }
    // Takes the last place of a row that is one longer, so it overlaps the ordinary row until the
    // others move aside. It has to be added last, because the extra slot's offer picks it with
    // back().
    board._mergeSockets.emplace_back(AddSlot(root, SlotAt(SlotCount, SlotCount + 1), true));
    board.SocketOffsetY = Floor;
    board.SocketScaleFactor = SeatedScale;

    root.Add<BoardFeel>();
    return board;
}

} // namespace bw
