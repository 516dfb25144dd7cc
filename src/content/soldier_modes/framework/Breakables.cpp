/*
 * Builds barrels and chunk buildings out of separate pieces, each with a convex hull, a
 * BuildingPart and a body that is kinematic to begin with. The readers turn map entries into
 * plans, and AddChunkBuilding and DressBarrel turn objects into the finished things. Meshes and
 * most hulls are shared under string keys, so whatever changes a shape or its colour has to be
 * part of its key.
 */
#include "content/soldier_modes/framework/Breakables.h"

#include "content/art/Effects.h"
#include "content/art/MeshBuilder.h"
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConvexHull.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Cached.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/framework/damage/BuildingPart.h"
#include "soldier_modes/framework/damage/TNT.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float BarrelRadius = 1.6F;
constexpr float BarrelHeight = 4.4F;
constexpr int BarrelSlices = 3;
constexpr float ExplosionScale = 1.5F;

constexpr float Chunk = BuildingPlan::ChunkSize;
// The limit holds for each axis, so the largest building has 6 * 6 * 6 = 216 chunks, each with a
// body of its own.
constexpr int MostChunksAlong = 6;
/// The hulls are a little narrower than the chunks, which would otherwise jam as they come loose.
constexpr float ChunkClearance = 0.15F;
constexpr float FoundationMargin = 1.2F;
constexpr float CrumbleScale = 1.9F;

constexpr float LooseAngularDrag = 1;

enum class Storey { Ground, Middle, Top };

// A wedge with its tip on the barrel's axis and five points along the arc. With three slices the
// angle runs from -60 to 60 degrees in steps of 30, so for a radius of 1.6 the arc starts near
// (-1.39, 0.8) and its middle is (0, 1.6).
MeshBuilder::Outline BarrelSlice(float radius) {
    constexpr int Steps = 4;
    MeshBuilder::Outline outline{{0, 0}};
    for (int i = 0; i <= Steps; ++i) {
        const float angle = (static_cast<float>(i) / Steps - 0.5F) * 2 * Pi / BarrelSlices;
        outline.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
    }
    return outline;
}

/// A third of the upper half, with its origin at the barrel's middle.
void PaintBarrelPiece(MeshBuilder& m) {
    constexpr float Half = BarrelHeight / 2;
    m.Metal(Palette::Red, 0.4F).Extrude({0, Half / 2, 0}, Axis::Y, BarrelSlice(BarrelRadius), Half - 0.02F);
    m.Paint(Palette::Maroon).Extrude({0, Half - 0.16F, 0}, Axis::Y, BarrelSlice(BarrelRadius + 0.12F), 0.26F);
    m.Paint(Palette::Ink).Extrude({0, 0.8F, 0}, Axis::Y, BarrelSlice(BarrelRadius + 0.1F), 0.18F);
    // This band starts at the barrel's middle, so it meets the one on the upturned piece below and
    // they read as a single band 1.44 tall.
    m.Glow(Palette::Yellow, 0.4F).Extrude({0, 0.36F, 0}, Axis::Y, BarrelSlice(BarrelRadius + 0.04F), 0.72F);
    // Only the upper half of a diamond; the upturned piece below supplies the other half.
    m.Paint(Palette::Ink).Extrude({0, 0, BarrelRadius - 0.05F}, Axis::Z, {{-0.6F, 0}, {0, 0.6F}, {0.6F, 0}}, 0.3F);
}

void PaintChunk(MeshBuilder& m, Storey storey, Color wall) {
    const Color trim = Palette::Darker(wall, 0.3F);
    m.Paint(wall).Box({}, Vec3(Chunk), 0.12F);
    // All four sides get windows, even those against a neighbour, because a chunk shows them once
    // it comes loose, and because chunks of one storey and colour share this mesh wherever they
    // stand.
    m.Around(4, Axis::Y, [&] {
        constexpr float Front = -Chunk / 2;
        m.Paint(Palette::White).Box({0, 0.1F, Front}, {2.7F, 2.7F, 0.2F});
        m.Metal(Palette::Darker(Palette::Glass, 0.35F)).MirrorX([&] { m.Box({0.6F, 0.1F, Front}, {1, 2.2F, 0.3F}); });
    });
    if (storey == Storey::Ground) {
        m.Paint(trim).Box({0, 0.4F - Chunk / 2, 0}, {Chunk + 0.2F, 0.8F, Chunk + 0.2F});
    } else if (storey == Storey::Top) {
        m.Paint(trim).Box({0, Chunk / 2 - 0.27F, 0}, {Chunk + 0.4F, 0.6F, Chunk + 0.4F});
    }
}

// The three bits of `i` choose the side on x, y and z, so 5 gives (0.5, -0.5, 0.5) times the size.
// The box is centred on its object's origin.
std::shared_ptr<const ConvexHull> BoxHull(Vec3 size) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back(size * (Vec3(i % 2, i / 2 % 2, i / 4) - 0.5F));
    }
    return std::make_shared<const ConvexHull>(corners);
}

void AddChunk(SceneObject& building, const BuildingPlan& plan, glm::ivec3 cell) {
    // The top is tested first, so a building of one storey gets the roof trim and not the base
    // trim.
    const Storey storey = cell.y == plan.chunks.y - 1 ? Storey::Top : cell.y == 0 ? Storey::Ground : Storey::Middle;
    const Vec3 corner = Vec3(plan.chunks.x, 0, plan.chunks.z) * -0.5F;
    // Centres the grid on x and z but stands it on y = 0. Two chunks across have their middles at
    // -2.5 and 2.5, and the lowest storey has its middle at 2.5.
    SceneObject& chunk = building.AddChild("Chunk", (corner + Vec3(cell) + 0.5F) * Chunk);
    // A copy, because the handler below can run long after the plan is gone.
    const Color wall = plan.color;
    AddMesh(chunk, fmt::format("mission/chunk/{}/{}/{}/{}", static_cast<int>(storey), wall.r, wall.g, wall.b),
            [=](MeshBuilder& m) { PaintChunk(m, storey, wall); });
    // The clearance is taken off the sides only; at full height, stacked chunks still rest on each
    // other without a gap.
    constexpr Vec3 HullSize{Chunk - ChunkClearance, Chunk, Chunk - ChunkClearance};
    chunk.Add<MeshCollider>(Cached("mission/chunk", [=] { return BoxHull(HullSize); }));
    chunk.Add<Rigidbody>(Rigidbody::Kinematic).angularDrag = LooseAngularDrag;
    chunk.Add<BuildingPart>();
    chunk.Require<BuildingPart>().OnCrumbled.Subscribe(&chunk, [&chunk, wall] {
        // The position is read when the chunk crumbles, by which time it may have flown far from
        // its cell.
        Instantiate(Effects::OneShot(Effect::ToyPieces, {CrumbleScale, wall}), chunk.transform.Position());
    });
}

} // namespace

BarrelPlan ReadBarrel(const DataNode& entry) {
    entry.AllowOnly({"at", "radius"});
    return {.at = entry.Vector3("at"), .radius = entry.Float("radius", BarrelPlan().radius, AtLeast(1))};
}

BuildingPlan ReadBuilding(const DataNode& entry) {
    entry.AllowOnly({"at", "yaw", "chunks", "color"});
    const std::vector<int> chunks = entry.Ints("chunks", Between(1, MostChunksAlong));
    // Must come before the counts are indexed below; they become x, y and z in that order.
    if (chunks.size() != 3) {
        entry.Fail("chunks", "three counts: across, up and deep");
    }
    return {.at = entry.Vector3("at"),
            .yaw = entry.Float("yaw", 0.0F),
            .chunks = {chunks[0], chunks[1], chunks[2]},
            .color = Palette::Read(entry, "color", Palette::Cream)};
}

// The piece needs its MeshRenderer before this call, as the hull is made from that mesh's
// vertices. Two different meshes under one key would share the hull of whichever came first.
Rigidbody& AddLooseBody(SceneObject& piece, std::string_view key) {
    piece.Add<MeshCollider>(Cached(key, [&piece] {
        std::vector<Vec3> points;
        const Mesh& mesh = *piece.Require<MeshRenderer>().mesh;
        std::ranges::transform(mesh.vertices, std::back_inserter(points), &Vertex::position);
        return std::make_shared<const ConvexHull>(points);
    }));
    auto& body = piece.Add<Rigidbody>(Rigidbody::Kinematic);
    body.angularDrag = LooseAngularDrag;
    return body;
}

TNT& DressBarrel(TNT& barrel) {
    constexpr Vec3 Middle{0, BarrelHeight / 2, 0};
    barrel.object.Add<BoxCollider>(Vec3(2 * BarrelRadius, BarrelHeight, 2 * BarrelRadius), Middle);
    for (int i = 0; i < 2 * BarrelSlices; ++i) {
        // The first three pieces are the upper half and the last three, rolled by 180 degrees, the
        // lower. Slice 1 is turned to 180 + 120 = 300 degrees, and piece 4 lies right under it.
        // Starting at 180 turns the first slice's sign towards -z.
        const Vec3 angles{0, 180 + 360.0F * static_cast<float>(i) / BarrelSlices, i < BarrelSlices ? 0 : 180};
        SceneObject& piece = barrel.object.AddChild("Piece", Middle, angles);
        AddMesh(piece, "mission/barrel_piece", PaintBarrelPiece);
        AddLooseBody(piece, "mission/barrel_piece");
        piece.Add<BuildingPart>();
    }
    barrel._explosion = Effects::Add(barrel.object, Effect::Explosion, {.scale = ExplosionScale}, Middle);
    return barrel;
}

SceneObject& AddChunkBuilding(SceneObject& parent, const BuildingPlan& plan) {
    SceneObject& building = parent.AddChild("Building", plan.at, {0, plan.yaw, 0});
    // It stands just proud of the ground, so that an enemy above measures its fall against a hull.
    const Vec3 slab = Vec3(plan.chunks.x, 0, plan.chunks.z) * Chunk + Vec3(FoundationMargin, 1, FoundationMargin);
    // The slab is 1 thick, so its top is at -0.44 + 0.5 = 0.06. It has neither a body nor a
    // BuildingPart, and so stays when the chunks go.
    SceneObject& foundation = building.AddChild("Foundation", {0, -0.44F, 0});
    AddMesh(foundation, fmt::format("mission/foundation/{}/{}", plan.chunks.x, plan.chunks.z),
            [slab](MeshBuilder& m) { m.Paint(Palette::Concrete).Box({}, slab); });
    foundation.Add<MeshCollider>(BoxHull(slab));
    for (int y = 0; y < plan.chunks.y; ++y) {
        for (int z = 0; z < plan.chunks.z; ++z) {
            for (int x = 0; x < plan.chunks.x; ++x) {
                AddChunk(building, plan, {x, y, z});
            }
        }
    }
    return building;
}

} // namespace bw
