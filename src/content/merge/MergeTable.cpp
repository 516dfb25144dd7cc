/*
 * Builds the merge table as a tree of scene objects and wires its components to one another.
 * BuildMergeTable calls the helpers in an order set by what they hand on: the board comes first,
 * since it takes the camera and goes to the screen and the offers, then the counters, which the
 * conveyor and the offers share. Positions come from TableLayout in world space but are set on
 * child objects, so the two agree only while the parent stands unrotated at the origin. Belt
 * timing comes from MergeTableData, which must be available before the conveyor is built.
 */
#include "content/merge/MergeTable.h"

#include "content/art/Models.h"
#include "content/art/Pictures.h"
#include "content/art/Treasures.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiMotion.h"
#include "content/core/PublisherCards.h"
#include "content/merge/MergeBoard.h"
#include "content/merge/MergeOffers.h"
#include "content/merge/MergeScreen.h"
#include "content/merge/MergeTableData.h"
#include "content/merge/TableLayout.h"
#include "content/merge/TableModels.h"
#include "content/run/level_end/OfferPopup.h"
#include "core/Layers.h"
#include "core/ads/CrossPromoHandler.h"
#include "core/environment/CameraManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "merge/board/MergeBoardLink.h"
#include "merge/buying/MergeBulletMonitorView.h"
#include "merge/conveyor/BulletSpawner.h"
#include "merge/conveyor/PlusTextHandler.h"
#include "run/formation/SnakeController.h"

namespace bw {
namespace {

using namespace TableLayout;

constexpr Vec3 CameraPosition{0, 44.6F, -38};
constexpr Lens CameraLens{.fieldOfView = 40, .nearClip = 1};
constexpr int CameraPriority = 20;

constexpr int BeltLanes = 7;
constexpr float LaneWidth = 0.72F;
constexpr int PlusTexts = 6;
constexpr int BeltArrows = 3;
constexpr float ArrowSpacing = 1.2F;
constexpr float ArrowSpeed = 8;

void AddWorkbench(SceneObject& root) {
    AddModel(root, "merge/workbench", TableModels::Workbench);
    // A mirrored pair: x is -4.3 and 4.3, turned by -40 and 40 degrees.
    for (const float side : {-1.0F, 1.0F}) {
        Rotate(AddModel(root, "merge/cog", TableModels::Cog, {side * 4.3F, Top + 0.25F, -1.6F}), {0, side * 40, 0});
    }
}

// Also registers the camera with CameraManager and changes the main camera, so both must exist by
// now. The focus depth is the offset from the camera to the front edge, (0, -44, 14), projected on
// the view direction: at a pitch of 60 about 45.1.
VirtualCamera& AddCamera(SceneObject& root) {
    constexpr Vec3 Angles{CameraPitch, 0, 0};
    auto& camera = root.AddChild("MergeCamera", CameraPosition, Angles).Add<VirtualCamera>();
    camera.lens = CameraLens;
    camera.priority = CameraPriority;
    // The table's front edge keeps its height above the buttons, and a taller screen sees more of the track.
    camera.bottomFocus = glm::dot(Vec3(0, Top, FrontZ) - CameraPosition, Euler(Angles) * Axis::Forward);

    CameraManager& cameras = *CameraManager::Instance();
    cameras._mergeCamera = camera;
    // Clears just these three layer bits; the raycaster's other layers stay as they were.
    cameras._mainCamera->object.Require<PhysicsRaycaster>().eventMask &=
        ~MaskOf(Layers::MergeInput, Layers::PlacementNode, Layers::MergeSocket);
    return camera;
}

Text& AddCounter(SceneObject& parent, float x, std::string_view caption, Color color) {
    RectTransform& dial = Ui::AddBillboard(parent, "Counter", {x, Top + 1.5F, -4.55F}, {240, 120}, 4);
    Ui::AddLabel(dial, Ui::Top(0, 20, 220, 44), caption, Ui::Size::Small, Palette::Sky);
    Text& number = Ui::AddAmount(dial, Ui::Bottom(0, 42, 232, 84), Icon::Bullet, "0").label;
    number.color = color;
    return number;
}

MergeBulletMonitorView& AddCounters(SceneObject& parent) {
    auto& counters = parent.AddChild("Counters").Add<MergeBulletMonitorView>();
    counters._spawnedBulletCountText = AddCounter(counters.object, -5.8F, "START", Palette::White);
    counters._totalMergeButtonsText = AddCounter(counters.object, 5.8F, "TABLE", Palette::Lime);
    return counters;
}

// Tilted by the camera's pitch, so local +z points away from the viewer and the glow's 0.1 puts it
// behind the number.
PlusTextHandler& AddPlusText(SceneObject& parent, float x) {
    SceneObject& root = parent.AddChild("PlusText", {x, Top + 3, BeltStartZ - 1}, {CameraPitch, 0, 0});
    auto& text = root.Add<PlusTextHandler>();
    text._spriteRenderer =
        root.AddChild("Glow", {0, 0, 0.1F}).Add<SpriteRenderer>(Skins::Glow(), Vec2(4, 3), Palette::Green);
    text._countText = root.Add<WorldText>("", 1.6F);
    return text;
}

// The still arrows and the moving ones share one mesh, start and spacing, so the two sets line up.
void AddBeltArrows(BulletSpawner& conveyor) {
    const MeshPtr arrow = CachedMesh("merge/belt_arrow", TableModels::BeltArrow);
    // The belt's slats rise 0.02 above Floor, so 0.04 keeps the arrows clear of them.
    const Vec3 start{0, Floor + 0.04F, BeltStartZ + 0.2F};
    conveyor._fakeArrow = conveyor.object.AddChild("StillArrows", start);
    for (int i = 0; i < BeltArrows; ++i) {
        conveyor._fakeArrow->AddChild("Arrow", Vec3(0, 0, i) * ArrowSpacing).Add<MeshRenderer>(arrow).castShadows =
            false;
    }
    // Speed over rate is the gap between arrows, 8 / (8 / 1.2) = 1.2, as in the still row. A
    // lifetime of 2.6 * 1.2 / 8 = 0.39 seconds carries an arrow 3.12 units, to z -1.68, just short
    // of the belt's end at -1.2.
    conveyor._conveyorArrow =
        conveyor.object.AddChild("Arrows", start)
            .Add<ParticleSystem>(ParticleSettings{.burst = 1,
                                                  .rate = ArrowSpeed / ArrowSpacing,
                                                  .loop = true,
                                                  .shape = EmitterShape::Cone,
                                                  .direction = Axis::Forward,
                                                  .coneAngle = 0,
                                                  .lifetime = (BeltArrows - 0.4F) * ArrowSpacing / ArrowSpeed,
                                                  .speed = ArrowSpeed,
                                                  .look = ParticleLook::Mesh,
                                                  .mesh = arrow});
}

SpritePtr DoubleBulletsPicture() {
    const auto mesh = [] {
        auto rows = std::make_shared<Mesh>();
        for (int i = 0; i < 8; ++i) {
            // Integer division makes two rows of four: bullet 5 lands in column 1, row 1, at
            // (0.75, 0, 0.75).
            rows->Append(*FineBulletMesh(), Compose(Vec3(i % 4, 0, i / 4) * 0.75F, Quat(), Vec3(1)));
        }
        return rows;
    };
    return MeshPicture("merge/double_bullets", mesh, {.angles = {22, 200, 0}, .width = 448, .height = 336});
}

void AddConveyor(SceneObject& parent, MergeBulletMonitorView& counters) {
    auto& conveyor = parent.AddChild("Conveyor").Add<BulletSpawner>();
    conveyor._bulletMoveTime = Use<MergeTableData>().beltSeconds;
    conveyor._tickDelay = Use<MergeTableData>().tickSeconds;
    conveyor._mergeBulletMonitorView = counters;
    // From the middle outwards, so that a thin stream runs down the middle.
    for (int lane = 0; lane < BeltLanes; ++lane) {
        // Lanes 0 to 6 get places 0, 1, -1, 2, -2, 3, -3. The outermost stand at x 2.16 either
        // way, inside the belt's half width of 2.8.
        const int place = lane % 2 == 0 ? -lane / 2 : (lane + 1) / 2;
        conveyor._startPositions.emplace_back(
            conveyor.object.AddChild("Lane", {static_cast<float>(place) * LaneWidth, Floor, BeltStartZ}).transform);
    }
    for (int i = 0; i < PlusTexts; ++i) {
        // Alternates sides, so three texts share each spot.
        conveyor._plusTextHandlers.emplace_back(AddPlusText(conveyor.object, i % 2 == 0 ? -2.2F : 2.2F));
    }
    AddBeltArrows(conveyor);
    conveyor._popUpOffer =
        BuildOffer(conveyor.object.AddChild("DoubleBulletsOffer"), PopUpOffer::PopupType::DoubleBullets,
                   {.title = "DOUBLE BULLETS",
                    .picture = DoubleBulletsPicture(),
                    .badge = "x2",
                    .note = "Twice as many for this run!"});
}

} // namespace

void BuildMergeTable(SceneObject& parent) {
    SceneObject& root = parent.AddChild("MergeTable");
    root.Add<MergeBoardLink>();
    AddWorkbench(root);
    // From the table's camera it would lie under the HUD. The counters stand in for it until the run shows it again.
    SnakeController::Instance()->HideCountSprite();

    MergeController& board = BuildMergeBoard(root.AddChild("Board"));
    board.MergeCamera = AddCamera(root);
    MergeBulletMonitorView& counters = AddCounters(root);
    AddConveyor(root, counters);
    // Goes under the root, beside the board and not below it, as BuildMergeScreen demands.
    BuildMergeScreen(root, board);
    BuildMergeOffers(root, board, counters);
    root.Add<CrossPromoHandler>()._crossPromoPrefab = BuildCrossPromotion(root);
}

} // namespace bw
