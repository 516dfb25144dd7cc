/*
 * Builds a tank of either side from the same recipes, with a livery choosing its colours and
 * hatch. The hull, turret and wheels hang on the root and the gun on the turret, so turning the
 * turret carries the gun and its muzzle along, while the hull can leave without taking the others.
 * The hull and gun go through AddCrumpling, which stores a wrecked shape beside the intact one;
 * the turret and wheels are plain models. Each part is painted around its own pivot, so the pivots
 * and the recipes must change together.
 */
#include "content/art/vehicles/Tank.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Cached.h"
#include "engine/scene/SceneObject.h"

namespace bw {
namespace {

using namespace Palette;

constexpr float TrackX = 3.9F;
constexpr float WheelRadius = 1.1F;
constexpr int WheelsPerSide = 5;
constexpr float WheelSpacing = 2.4F;
constexpr Vec3 TurretRing{0, 4.3F, -0.4F};
// In the turret's space: with TurretRing added, the gun pivots at {0, 5.6, 2} on the root, and its
// muzzle is at z = 2 + 8 = 10.
constexpr Vec3 Trunnion{0, 1.3F, 2.4F};
constexpr float GunLength = 8;

struct Livery {
    // Begins the names of the meshes that have the livery's colours painted in, which keeps the
    // two sides' meshes apart.
    std::string key;
    Color armour;
    Color shade;
    Color trim;
    bool isHatchOpen;
};

// Paints only the track at positive x; PaintHull calls it inside a mirror to get the other.
void PaintTrack(MeshBuilder& m, const Livery& livery) {
    const MeshBuilder::Outline belt{{-5.2F, 0}, {-6.8F, 1.3F}, {-6.4F, 2.7F}, {6.4F, 2.7F}, {6.9F, 1.5F}, {5.2F, 0}};
    m.Paint(Charcoal).Extrude({TrackX, 0, 0}, Axis::X, belt, 2, 0.2F);
    m.Paint(Gunmetal);
    for (const float end : {-1.0F, 1.0F}) {
        // Three links climb each sloping end of the belt, at heights 0.35, 0.85 and 1.35. The sign
        // of `end` makes them step outwards at both ends, to z = 6.8 and -6.8.
        m.Row(3, {0, 0.5F, 0.6F * end}, [&] { m.Box({TrackX, 0.35F, 5.6F * end}, {2.1F, 0.22F, 0.35F}); });
    }
    m.Metal(livery.shade, 0.3F).Taper({TrackX, 3, 0}, {2.5F, 0.6F, 14}, {1, 0.9F});
    m.Paint(livery.trim).Box({TrackX, 3.32F, 5}, {2.3F, 0.08F, 0.6F});
    m.Paint(Olive).Box({TrackX, 3.75F, -3.6F}, {1.5F, 0.9F, 2.8F}, 0.15F);
}

void PaintHull(MeshBuilder& m, const Livery& livery) {
    const MeshBuilder::Outline side{{-5.6F, 1}, {-6.6F, 2.8F}, {-5.8F, 4.3F}, {3.4F, 4.3F}, {6.9F, 2.6F}, {5.4F, 1}};
    m.Metal(livery.armour, 0.3F).Extrude({}, Axis::X, side, 6.2F, 0.25F);
    m.Paint(Ink).Box({0, 4, 4.1F}, {2.2F, 0.35F, 0.5F});
    m.Paint(Charcoal).Row(3, {0, 0, -0.55F}, [&] { m.Box({0, 4.33F, -4.2F}, {4, 0.14F, 0.3F}); });
    m.Sides(8).MirrorX([&] {
        PaintTrack(m, livery);
        m.Metal(Gunmetal).Disc({2.1F, 3.5F, 5.6F}, Axis::Z, 0.52F, 0.8F);
        m.Glow(Cream).Disc({2.1F, 3.5F, 6}, Axis::Z, 0.38F, 0.1F);
        m.Metal(Iron).Tube({1.9F, 3, -6.2F}, {1.9F, 4.2F, -7.1F}, 0.36F);
    });
}

void PaintTurret(MeshBuilder& m, const Livery& livery) {
    m.Sides(14).Metal(Charcoal, 0.3F).Cylinder({}, 2.6F, 0.3F);
    m.Metal(livery.armour, 0.3F).Lathe({}, Axis::Y, {{2.8F, 0.25F}, {3.1F, 0.8F}, {2.85F, 2}, {2.3F, 2.5F}});
    m.Metal(livery.trim, 0.5F).Lathe({}, Axis::Y, {{3.08F, 1.05F}, {3, 1.45F}});
    m.Metal(livery.shade, 0.3F).Box({0, 1.4F, -3.1F}, {3.6F, 1.5F, 1.6F}, 0.3F);
    // Takes only x and z from TankHatch, whose y is the height of the soldier's feet inside the
    // turret; the ring belongs on the roof, at 2.5.
    const Vec3 hatch{TankHatch.x, 2.5F, TankHatch.z};
    m.Torus(hatch + Vec3(0, 0.1F, 0), Axis::Y, 1.1F, 0.26F);
    if (livery.isHatchOpen) {
        m.Disc(hatch + Vec3(-1.7F, 0.5F, 0), Normalized(Vec3(0.6F, 1, 0)), 0.9F, 0.2F, 0.06F);
        m.Paint(Ink).Cylinder(hatch, 1, 0.05F);
    } else {
        m.Dome(hatch, {1.05F, 0.6F, 1.05F});
        m.Sides(4).Metal(Steel).Cylinder({1.5F, 2.3F, -1.6F}, 0.07F, 3.4F);
        m.Paint(livery.trim).Extrude({1.5F, 5.2F, -1.6F}, Axis::X, {{0, 0.5F}, {-1.6F, 0}, {0, -0.5F}}, 0.08F);
    }
    m.Metal(Gunmetal).Box({1.1F, 2.7F, 0.9F}, {0.8F, 0.5F, 0.7F}, 0.1F);
    m.Metal(livery.trim).Extrude({0.9F, 2.52F, -0.7F}, Axis::Y, StarOutline(5, 0.8F, 0.35F), 0.06F);
}

void PaintGun(MeshBuilder& m, const Livery& livery) {
    m.Metal(livery.shade, 0.3F).Box({0, 0, 0.4F}, {2.2F, 1.7F, 1.6F}, 0.35F);
    m.Sides(12).Metal(livery.armour, 0.4F).Tube({0, 0, 1}, {0, 0, 3.2F}, 0.65F, 0.56F);
    m.Metal(Gunmetal).Tube({0, 0, 3.2F}, {0, 0, 5.2F}, 0.44F).Tube({0, 0, 5.2F}, {0, 0, GunLength - 1}, 0.44F);
    m.Metal(livery.trim).Disc({0, 0, 3.2F}, Axis::Z, 0.64F, 0.35F);
    m.Disc({0, 0, GunLength - 0.6F}, Axis::Z, 0.68F, 1.2F, 0.15F);
    m.Paint(Ink).Disc({0, 0, GunLength}, Axis::Z, 0.4F, 0.04F);
}

void PaintWheel(MeshBuilder& m) {
    m.Metal(Iron, 0.3F).Disc({}, Axis::X, WheelRadius, 0.5F);
    m.Sides(6).Metal(Silver).Disc({}, Axis::X, 0.35F, 0.7F);
    m.Paint(Charcoal).Around(3, Axis::X, [&] { m.Box({0, 0.7F, 0}, {0.56F, 0.3F, 0.3F}); });
}

// The dent grows from nothing at y = 2.8 to its full depth at the deck, 4.3: a point at x = z = 0
// sinks by 0.9 there and by 0.45 at 3.55. The sines make it uneven. It depends on position alone,
// so vertices that share a place move together and no seam opens.
Vec3 HullDent(Vec3 at) {
    const float height = InverseLerp(2.8F, TurretRing.y, at.y);
    return Vec3(0.3F * std::sin(at.z * 1.7F), -0.9F + 0.5F * std::sin(at.x * 1.3F + at.z), 0) * height;
}

// Squaring the reach bends the barrel in a curve: halfway, at z = 5.5, it drops by 2.4 * 0.25 =
// 0.6, and at the muzzle by the full 2.4.
Vec3 GunDroop(Vec3 at) {
    const float reach = InverseLerp(3, GunLength, at.z);
    return Vec3(0.8F, -2.4F, -0.6F) * reach * reach;
}

SceneObject& AddCrumpling(SceneObject& parent, const std::string& key, const ModelRecipe& recipe, Vec3 (*dent)(Vec3),
                          Vec3 position) {
    SceneObject& part = parent.AddChild(key, position);
    part.Add<MeshRenderer>(Cached(key, [&]() -> MeshPtr {
        MeshBuilder builder;
        recipe(builder);
        Mesh mesh = builder.Build();
        // The offsets must match the vertices in number and order, so they are made only after the
        // mesh is built, one for each vertex. They are displacements, not positions, and leave the
        // intact shape as it is.
        BlendShape& crumpled = mesh.blendShapes.emplace_back();
        for (const Vertex& vertex : mesh.vertices) {
            crumpled.offsets.push_back(dent(vertex.position));
        }
        return std::make_shared<const Mesh>(std::move(mesh));
    }));
    return part;
}

} // namespace

TankParts BuildTank(SceneObject& root, TankKind kind) {
    const Livery livery = kind == TankKind::Ours ? Livery{"tank/ours", Blue, Navy, Brass, true}
                                                 : Livery{"tank/enemy", Red, Maroon, Cream, false};
    // Turns a recipe that needs a livery into one that takes only the builder. It refers to the
    // local livery, so the result must not be kept beyond this function.
    const auto painted = [&livery](void (*paint)(MeshBuilder&, const Livery&)) {
        return [&livery, paint](MeshBuilder& m) { paint(m, livery); };
    };
    SceneObject& hull = AddCrumpling(root, livery.key + "/hull", painted(PaintHull), HullDent, {});
    SceneObject& turret = AddModel(root, livery.key + "/turret", painted(PaintTurret), TurretRing);
    SceneObject& gun = AddCrumpling(turret, livery.key + "/gun", painted(PaintGun), GunDroop, Trunnion);
    TankParts parts{hull, turret, gun, gun.AddChild("Muzzle", {0, 0, GunLength}), {}};
    for (const float side : {-1.0F, 1.0F}) {
        for (int i = 0; i < WheelsPerSide; ++i) {
            // Centres the row on z = 0: five wheels stand at -4.8, -2.4, 0, 2.4 and 4.8. Dividing
            // by 2.0F keeps the half step that an even number of wheels would need.
            const float z = WheelSpacing * (static_cast<float>(i) - (WheelsPerSide - 1) / 2.0F);
            // The wheels share one key because their paint has no livery in it. At x = 4.8 and 0.5
            // thick they stand 0.15 out of the belt, whose outer side is at 4.9.
            parts.wheels.push_back(&AddModel(root, "tank/wheel", PaintWheel, {side * (TrackX + 0.9F), 1.35F, z}));
        }
    }
    return parts;
}

} // namespace bw
