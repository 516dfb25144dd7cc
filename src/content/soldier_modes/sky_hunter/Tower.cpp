/*
 * Builds one storey of the tower: a shell of slab, walls and furniture drawn as a single mesh, and
 * windows that are objects of their own so that each can break. Solid parts go through Mason,
 * which draws a box and adds a matching collider; what is painted straight into the MeshBuilder is
 * for show and stops nothing. The origin of a storey is the top of its floor, with the slab below
 * it. The shell's colliders are marked as hard surfaces at the end, and the windows keep a surface
 * setting of their own.
 */
#include "content/soldier_modes/sky_hunter/Tower.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "soldier_modes/sky_hunter/BreakableWindow.h"
#include "soldier_modes/sky_hunter/SurfaceInformation.h"

namespace bw {
namespace {

using namespace Palette;

constexpr float SlabThickness = 1.6F;
// Leaves room for the slab of the storey above, whose underside rests on the top of these walls.
constexpr float RoomHeight = StoreyHeight - SlabThickness;
constexpr float ColumnWidth = 1.8F;
constexpr float SillHeight = 0.6F;
constexpr int PanesPerSide = 3;
// Three panes fill a side between its corner columns, and each reaches from the sill to the
// ceiling.
constexpr Vec3 PaneSize{(StoreyWidth - 2 * ColumnWidth) / PanesPerSide, RoomHeight - SillHeight, 0.16F};
// Also the middle of the corner columns, which puts their outer faces exactly at StoreyWidth / 2.
constexpr float PaneDistance = (StoreyWidth - ColumnWidth) / 2;

/// A crack runs from a point near the middle of the pane to each of these, which are shares of its half size.
constexpr Vec2 CrackEnds[] = {{-1, -1}, {-1, 0.2F}, {-1, 1}, {1, 1}, {1, -0.3F}, {1, -1}};
constexpr Vec2 CrackStart{0.15F, 0.1F};
/// Shards are smaller than their part of the pane, so that gaps show from the first moment.
constexpr float ShardShare = 0.45F;

Vec3 OnFloor(Vec2 place) {
    return {place.x, 0, place.y};
}

void AddShard(SceneObject& window, std::size_t index, Color glass) {
    const Vec2 half = Vec2(PaneSize) / 2.0F;
    // The shards fan out from the crack's start, each between two neighbouring ends. The index
    // wraps round, so the last shard lies between ends 5 and 0 and closes the ring.
    std::vector<Vec2> outline{CrackStart * half, CrackEnds[index] * half,
                              CrackEnds[(index + 1) % std::size(CrackEnds)] * half};
    // The corners are taken relative to the triangle's middle and the object is placed there, so
    // that a shard shrinks towards its own middle and turns about it.
    const Vec2 middle = (outline[0] + outline[1] + outline[2]) / 3.0F;
    for (Vec2& corner : outline) {
        corner = (corner - middle) * ShardShare;
    }
    SceneObject& shard = window.AddChild("Shard", Vec3(middle, 0));
    // Hidden and kinematic, so that it neither shows nor falls while the pane is whole.
    shard.SetActive(false);
    shard.SetLayer(Layers::NonDamageable);
    MeshRenderer& look = AddMesh(shard, "tower/shard_" + std::to_string(index), [&](MeshBuilder& m) {
        m.Glow(White, 0.6F).Extrude({}, Axis::Z, outline, PaneSize.z);
    });
    // The mesh is white and its name tells nothing of the glass, so the tint has to come from the
    // renderer.
    look.color = Lighter(glass, 0.35F).WithAlpha(0.8F);
    look.castShadows = false;
    shard.Add<Rigidbody>(Rigidbody::Kinematic);
}

void PaintPane(MeshBuilder& m) {
    m.Metal(Color::Hex(0xD8DEEA), 0.6F).Box({}, PaneSize);
    m.Glow(White, 0.7F);
    // Gleams are half as thick again as the pane, 0.24 against 0.16, so that they stand out on
    // both faces. Their corners are plain numbers that do not follow PaneSize.
    m.Extrude({}, Axis::Z, {{-2.8F, -1}, {-2.8F, 1.2F}, {0.4F, 4.6F}, {2.4F, 4.6F}}, PaneSize.z * 1.5F);
    m.Extrude({}, Axis::Z, {{-2.8F, -2.6F}, {-2.8F, -1.9F}, {2.8F, 4.1F}, {2.8F, 3.4F}}, PaneSize.z * 1.5F);
}

void BuildWindow(SceneObject& root, Color glass) {
    // The collider and the breaking belong to the window itself, while the whole pane and the
    // shards are children that can be shown and hidden separately.
    root.Add<BoxCollider>(PaneSize);
    root.Add<SurfaceInformation>();
    auto& window = root.Add<BreakableWindow>();
    window._openLayer = Layers::Glass;
    window._wholeGlassMeshRenderer = AddMesh(root.AddChild("Pane"), "tower/pane", PaintPane);
    window._wholeGlassMeshRenderer->material = Material::Lit(glass);
    window._wholeGlassMeshRenderer->castShadows = false;
    for (std::size_t i = 0; i < std::size(CrackEnds); ++i) {
        AddShard(root, i, glass);
    }
}

void AddWindows(SceneObject& storey, Color glass) {
    for (const float yaw : {0.0F, 90.0F, 180.0F, 270.0F}) {
        SceneObject& side = storey.AddChild("Windows", {}, {0, yaw, 0});
        for (int i = 0; i < PanesPerSide; ++i) {
            // With three panes the factors are -1, 0 and 1, which centres the row on its side.
            const float x = PaneSize.x * (static_cast<float>(i) - (PanesPerSide - 1) / 2.0F);
            BuildWindow(side.AddChild("Window", {x, SillHeight + PaneSize.y / 2, -PaneDistance}), glass);
        }
    }
}

void PaintDesk(MeshBuilder& m) {
    m.Paint(Plank).Box({0, 2.1F, 0}, {5, 0.35F, 2.4F}, 0.1F);
    m.Paint(Wood).MirrorX([&] { m.Box({1.8F, 1, 0}, {1.1F, 2, 2}); });
    m.Paint(Charcoal).Box({0.4F, 3.2F, 0}, {2, 1.3F, 0.2F}).Box({0.4F, 2.4F, 0}, {0.4F, 0.5F, 0.4F});
    // The glowing screen is deeper than its case, 0.26 against 0.2, so it shows in front and
    // behind.
    m.Glow(Cyan).Box({0.4F, 3.2F, 0}, {1.7F, 1, 0.26F}).Paint(White).Box({-1.6F, 2.4F, 0}, {0.9F, 0.3F, 1.2F});
}

void PaintPlant(MeshBuilder& m) {
    m.Flat()
        .Sides(7)
        .Paint(Copper)
        .Cone({}, 0.7F, 1.5F, 1)
        .Paint(Leaf)
        .Icosphere({0, 2.8F, 0}, {1.3F, 1.6F, 1.3F}, 1, 0.2F);
}

/// Draws boxes into one mesh and gives each a collider.
struct Mason {
    SceneObject& solids;
    MeshBuilder& m;

    // Call it outside At, Around and MirrorX. Those move what is drawn, but the collider is placed
    // by the plain `center` and would stay behind.
    void Block(Color color, Vec3 center, Vec3 size) const {
        m.Paint(color).Box(center, size);
        solids.AddChild("Block", center).Add<BoxCollider>(size);
    }
};

void RaiseRoom(const Mason& mason, const TowerColors& colors) {
    MeshBuilder& m = mason.m;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        // The columns are placed one by one and not with Around, because each needs its collider
        // in the right corner.
        mason.Block(colors.wall, OnFloor(corner * PaneDistance) + Vec3(0, RoomHeight / 2, 0),
                    {ColumnWidth, RoomHeight, ColumnWidth});
    }
    m.Around(4, Axis::Y, [&] {
        m.Paint(colors.wall).Box({0, SillHeight / 2, PaneDistance}, {PaneSize.x * PanesPerSide, SillHeight, 1});
        m.Paint(White).MirrorX([&] {
            // The bars stand at half a pane's width to either side of the middle, where the panes
            // meet, and cover the joints.
            m.Box({PaneSize.x / 2, RoomHeight / 2, PaneDistance}, {0.25F, RoomHeight, 0.3F});
        });
        m.Glow(Cream).Box({6, RoomHeight - 0.15F, 6}, {4, 0.3F, 1.6F});
    });
}

// Gets no Mason, so parapet, posts and flag are only drawn; what is solid up here is the slab.
void RaiseRoof(MeshBuilder& m, const TowerColors& colors) {
    m.Around(4, Axis::Y, [&] {
        m.Paint(colors.wall).Box({0, SillHeight / 2, PaneDistance}, {StoreyWidth - 2 * ColumnWidth, SillHeight, 1.2F});
        m.Box({PaneDistance, 1, PaneDistance}, {ColumnWidth, 2, ColumnWidth}, 0.2F);
        m.Glow(Red).Ball({PaneDistance, 2.3F, PaneDistance}, 0.5F);
    });
    m.Sides(20).Paint(Yellow).Torus({0, 0, 0}, Axis::Y, 8, 0.3F);
    // The uprights are a little thicker than the crossbar, 0.32 against 0.3, so that their faces
    // do not coincide where they overlap.
    m.Paint(White).Box({}, {4, 0.3F, 1.1F}).MirrorX([&] { m.Box({2.4F, 0, 0}, {1.1F, 0.32F, 8}); });
    m.Sides(6).Metal(Steel).Cone({PaneDistance, 2, PaneDistance}, 0.4F, 14, 0.12F);
    m.Paint(Red).Extrude({PaneDistance, 13.5F, PaneDistance}, Axis::Z, {{0, 2}, {-6, 0}, {0, -2}}, 0.2F);
}

void RaisePartition(const Mason& mason, const Partition& partition, const TowerColors& colors) {
    const Vec3 foot = partition.at;
    const Vec3 plan = OnFloor(partition.size);
    // A band is 0.2 larger than the wall each way, so it stands out by 0.1 on every side and is
    // not lost in it.
    const auto band = [&](float height) { return plan + Vec3(0.2F, height, 0.2F); };
    mason.Block(Cream, foot + Vec3(0, RoomHeight / 2, 0), plan + Vec3(0, RoomHeight, 0));
    mason.m.Paint(Lighter(colors.trim, 0.35F)).Box(foot + Vec3(0, 1.5F, 0), band(3));
    mason.m.Paint(colors.trim).Box(foot + Vec3(0, 3.2F, 0), band(0.4F));
    // A framed picture, showing on both of the long faces.
    mason.m.At(foot + Vec3(0, 7, 0), {0, plan.x > plan.z ? 0 : 90, 0}, [&] {
        // The thin side of the wall. Each layer of the picture is 0.1 deeper than the one under
        // it: for a wall of size [14, 1] they are 1.2, 1.3 and 1.4 deep. A wall that is longer
        // along z has the picture turned by 90 degrees.
        const float depth = std::min(plan.x, plan.z);
        mason.m.Paint(Walnut).Box({}, {3.6F, 2.8F, depth + 0.2F}).Paint(Sky).Box({}, {3, 2.2F, depth + 0.3F});
        mason.m.Paint(Leaf).Extrude({}, Axis::Z, {{-1.5F, -1.1F}, {-0.4F, 0.6F}, {1.5F, -1.1F}}, depth + 0.4F);
    });
}

} // namespace

void BuildStorey(SceneObject& root, const StoreyPlan& plan, const TowerColors& colors) {
    MeshBuilder m;
    const Mason mason{root.AddChild("Shell"), m};
    // Its top is at y = 0, where places on the floor are measured from. The extra unit of width
    // makes a ledge of 0.5 all round.
    mason.Block(colors.trim, {0, -SlabThickness / 2, 0}, {StoreyWidth + 1, SlabThickness, StoreyWidth + 1});
    m.Paint(plan.carpet).Box({}, {2 * PaneDistance, 0.1F, 2 * PaneDistance});
    if (plan.isRoof) {
        RaiseRoof(m, colors);
    } else {
        RaiseRoom(mason, colors);
        AddWindows(root, colors.glass);
    }
    // Partitions, desks and plants are built on a roof just as in a room.
    for (const Partition& partition : plan.partitions) {
        RaisePartition(mason, partition, colors);
    }
    for (const Vec3& desk : plan.desks) {
        // Turns the desk by its nearest side wall: at [-7, -6] x is the larger, so it stands at 90
        // degrees. When both are equal it is not turned.
        m.At(desk, {0, std::abs(desk.x) > std::abs(desk.z) ? 90 : 0, 0}, [&] { PaintDesk(m); });
    }
    for (const Vec3& plant : plan.plants) {
        m.At(plant, [&] { PaintPlant(m); });
    }
    // The ceilings would leave the rooms too dark to make out who is in them.
    mason.solids.Add<MeshRenderer>(m.Share()).castShadows = false;
    // Must follow the last Block, since it marks the colliders it finds. It is given the shell and
    // not the root, because the windows under the root already have their SurfaceInformation.
    MarkAsHardSurfaces(mason.solids);
}

// Adds a SurfaceInformation for each collider without looking for one that is there, so call it
// once for an object and its children, after their colliders have been added.
void MarkAsHardSurfaces(SceneObject& root) {
    for (Collider* collider : root.GetAllInChildren<Collider>(true)) {
        collider->object.Add<SurfaceInformation>().SoldierBulletBehaviour = SoldierBulletBehaviour::UseImpact;
    }
}

} // namespace bw
