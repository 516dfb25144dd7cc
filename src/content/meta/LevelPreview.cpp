#include "content/meta/LevelPreview.h"

#include "content/art/Models.h"
#include "content/art/Treasures.h"
#include "content/art/scenery/Scenery.h"
#include "content/art/ui/UiKit.h"
#include "content/merge/TableLayout.h"
#include "content/merge/TableModels.h"
#include "content/meta/LobbyTuning.h"
#include "content/run/Surroundings.h"
#include "content/run/pieces/PieceBuilders.h"
#include "content/run/pieces/TrackPiece.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Cached.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldText.h"
#include "meta/lobby/LevelIndicatorSelector.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr int PicturePixels = 1024;

/// A formation that winds towards a pair of gates.
void BuildRun(SceneObject& root) {
    constexpr float Pitch = 0.7F;
    constexpr Vec2Int Formation{8, 28};
    AddTrack(root, -40, 60);
    const SceneObject& gates =
        AddTrackPiece(root, {.build = Pieces::BuildGatePair,
                             .z = 14,
                             .gates = {{Gate::GateType::Width, 20}, {Gate::GateType::Length, 45}}});
    // Gates write their numbers only once there is a real formation.
    for (const Gate* gate : gates.GetAllInChildren<Gate>()) {
        gate->_countLabel->SetText(fmt::format("+{}", gate->_addBy));
        // From this high up, the pane would otherwise be drawn over the number.
        gate->_countLabel->transform.Translate({0, 0.8F, -1});
    }
    for (int row = 0; row < Formation.y; ++row) {
        const float z = Pitch * static_cast<float>(row);
        const Vec3 first{3.2F * std::sin(z * 0.3F) - 2.4F, 0, z - 9};
        for (int column = 0; column < Formation.x; ++column) {
            root.AddChild("Bullet", first + Vec3(column, 0, 0) * Pitch).Add<MeshRenderer>(BulletMesh());
        }
    }
}

/// The workbench with a few blocks on it.
void BuildTable(SceneObject& root) {
    struct Block {
        int level;
        Vec2 cell;
    };
    constexpr std::array<Block, 5> Blocks{{{3, {0, 3}}, {5, {2, 3}}, {4, {5, 3}}, {2, {0, 0}}, {1, {6, 1}}}};
    AddTrack(root, -4, 50);
    AddModel(root, "merge/workbench", TableModels::Workbench);
    for (int x = 0; x < TableLayout::GridSize.x; ++x) {
        for (int y = 0; y < TableLayout::GridSize.y; ++y) {
            AddModel(root, "merge/tile", TableModels::Tile,
                     TableLayout::CellAt(static_cast<float>(x), static_cast<float>(y)));
        }
    }
    for (const Block& block : Blocks) {
        root.AddChild("Block", TableLayout::CellAt(block.cell.x, block.cell.y))
            .Add<MeshRenderer>(BlockMesh(block.level));
    }
}

} // namespace

void BuildLevelPreview(LevelIndicatorSelector& selector, SceneObject& world, RectTransform& page) {
    SceneObject& models = world.AddChild("Preview");
    AddScenery(models, Use<LobbyTuning>().previewPlace);
    selector.merge = models.AddChild("Table");
    selector.runner = models.AddChild("Run");
    BuildTable(*selector.merge);
    BuildRun(*selector.runner);
    selector.runner->SetActive(false);

    auto& camera = models.AddChild("PreviewCamera", {0, 44, -50}, {52, 0, 0}).Add<Camera>();
    camera.lens.fieldOfView = 46;
    camera.targetTexture = Cached("lobby/preview", [] { return Texture::RenderTarget(PicturePixels, PicturePixels); });
    selector.renderTextCamera = camera.transform;
    // The picture covers the screen, so the main camera need not draw the same things again.
    world.AddChild("BlindView", {0, 400, 0}, {-90, 0, 0}).Add<VirtualCamera>();

    constexpr float SeaMargin = 100;
    UiImage& sea = Ui::AddImage(page, Ui::Fill(-SeaMargin), nullptr);
    sea.transform.SetSiblingIndex(0);
    selector.backgroundSprite = sea;
    // The stand and its buttons keep their height above the bottom edge, and so does the picture that they stand in
    // front of; on a tall screen it grows a little, and the header and the level strip cover what it leaves above.
    constexpr float PictureSide = 2200;
    const Placement picture =
        Placement::At(Anchor::Bottom, {0, SeaMargin + Canvas::ReferenceSize.y / 2}, Vec2(PictureSide));
    selector.rawImage = Ui::AddImage(sea, picture, Sprite::FromTexture(camera.targetTexture));
    Ui::GrowWithRoom(*selector.rawImage, page, Canvas::ReferenceSize.y, 1.1F);
    selector.mainMenuCamColor = selector.bacgroundSpriteColor = Palette::Water;
    selector.rawImageColor = Palette::White;
    selector.mergeObjects = {models, sea.object};
    for (SceneObject* shown : selector.mergeObjects) {
        shown->SetActive(false);
    }
}

} // namespace bw
