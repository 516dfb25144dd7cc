#include "content/meta/LevelPreview.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Models.h"
#include "content/art/Treasures.h"
#include "content/art/scenery/Scenery.h"
#include "content/art/ui/UiKit.h"
#include "content/meta/LobbyTuning.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Cached.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldText.h"
#include "meta/lobby/LevelIndicatorSelector.h"

namespace bw {
namespace {

constexpr int PicturePixels = 1024;

void AddBullets(SceneObject& parent, Vec3 corner, Vec2Int count, float sway) {
    constexpr float Pitch = 0.7F;
    for (int row = 0; row < count.y; ++row) {
        const float z = Pitch * static_cast<float>(row);
        for (int column = 0; column < count.x; ++column) {
            const Vec3 offset{Pitch * static_cast<float>(column) + sway * std::sin(z * 0.3F), 0, z};
            parent.AddChild("Bullet", corner + offset).Add<MeshRenderer>(BulletMesh());
        }
    }
}

void TrackShapes(MeshBuilder& m) {
    constexpr float Length = 8;
    for (int piece = 0; piece < 16; ++piece) {
        const float z = Length * static_cast<float>(piece) - 36;
        const bool isEven = piece % 2 == 0;
        m.Paint(isEven ? Palette::White : Ui::TileColor).Box({0, -1, z}, {16, 2, Length});
        m.Paint(isEven ? Palette::Blue : Palette::White).MirrorX([&] {
            m.Box({8.3F, -0.7F, z}, {0.7F, 2.4F, Length});
        });
    }
    m.Paint(Palette::Ink).Row(3, {7.8F, 0, 0}, [&] { m.Cylinder({-7.8F, 0, 15}, 0.35F, 5.4F); });
    m.Glow(Palette::Water, 0.5F).Box({-3.9F, 2.8F, 15}, {7.2F, 4, 0.2F});
    m.Glow(Palette::Green, 0.5F).Box({3.9F, 2.8F, 15}, {7.2F, 4, 0.2F});
}

void BuildRun(SceneObject& root) {
    AddMesh(root, "lobby/preview_track", TrackShapes);
    AddBullets(root, {-2.4F, 0, -8}, {8, 28}, 3.2F);
    root.AddChild("Gain", {-3.9F, 2.8F, 14.8F}).Add<WorldText>("+20", 2.8F);
    root.AddChild("Gain", {3.9F, 2.8F, 14.8F}).Add<WorldText>("+45", 2.8F);
}

constexpr int TableCells = 4;
constexpr float CellSize = 3.6F;
constexpr Vec3 FirstCell{-1.5F * CellSize, 0, -1.5F * CellSize};

void TableShapes(MeshBuilder& m) {
    m.Paint(Palette::Blue).RoundBox({0, -1.6F, 0}, {17, 3, 17}, 0.8F);
    m.Paint(Palette::Charcoal).Box({0, -1, 28}, {6, 1.4F, 40});
    m.Metal(Palette::Brass).MirrorX([&] { m.Box({3.2F, -0.8F, 28}, {0.5F, 1.8F, 40}, 0.1F); });
    m.Paint(Palette::Panel).Row(TableCells, {0, 0, CellSize}, [&] {
        m.Row(TableCells, {CellSize, 0, 0}, [&] { m.Box(FirstCell, {CellSize - 0.3F, 0.3F, CellSize - 0.3F}, 0.1F); });
    });
}

void BuildTable(SceneObject& root) {
    struct Block {
        Vec2 cell;
        int side;
        Color color;
    };
    constexpr std::array<Block, 8> Blocks{{{{0, 3}, 2, Palette::Green},
                                           {{1, 3}, 4, Palette::Gem},
                                           {{2, 3}, 3, Palette::Orange},
                                           {{3, 3}, 1, Palette::Water},
                                           {{0, 2}, 3, Palette::Orange},
                                           {{3, 2}, 2, Palette::Green},
                                           {{0, 0}, 1, Palette::Water},
                                           {{3, 1}, 4, Palette::Gem}}};
    AddMesh(root, "lobby/preview_table", TableShapes);
    for (const Block& block : Blocks) {
        SceneObject& piece = root.AddChild("Block", FirstCell + Vec3(block.cell.x, 0, block.cell.y) * CellSize);
        AddMesh(piece, "lobby/preview_block", [](MeshBuilder& m) {
            m.RoundBox({0, 0.6F, 0}, {3.1F, 1, 3.1F}, 0.3F);
        }).color = block.color;
        const float reach = 0.35F * static_cast<float>(block.side - 1);
        AddBullets(piece, {-reach, 1, -reach}, Vec2Int(block.side), 0);
    }
    AddBullets(root, {-1.4F, -0.3F, 10}, {5, 16}, 0);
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

    auto& camera = models.AddChild("PreviewCamera", {0, 42, -42}, {50, 0, 0}).Add<Camera>();
    camera.lens.fieldOfView = 46;
    camera.targetTexture = Cached("lobby/preview", [] { return Texture::RenderTarget(PicturePixels, PicturePixels); });
    selector.renderTextCamera = camera.transform;
    // The picture covers the screen, so the main camera need not draw the same things again.
    world.AddChild("BlindView", {0, 400, 0}, {-90, 0, 0}).Add<VirtualCamera>();

    UiImage& sea = Ui::AddImage(page, Ui::Fill(-100), nullptr);
    sea.transform.SetSiblingIndex(0);
    selector.backgroundSprite = sea;
    selector.rawImage = Ui::AddImage(sea, Ui::Sized(2200), Sprite::FromTexture(camera.targetTexture));
    selector.mainMenuCamColor = selector.bacgroundSpriteColor = Palette::Water;
    selector.rawImageColor = Palette::White;
    selector.mergeObjects = {models, sea.object};
    for (SceneObject* shown : selector.mergeObjects) {
        shown->SetActive(false);
    }
}

} // namespace bw
