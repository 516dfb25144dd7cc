/*
 * Builds three helicopters out of shared pieces. The gunship and the transport paint one airframe
 * in different colours and add their own fittings, all in one mesh, while the scout is split into
 * cockpit, engine and tail. Each then goes through AddRotorsAndMuzzle, which hangs the same two
 * rotors and an empty muzzle object on the root; only the tail hub's place differs. The rotors are
 * objects of their own, so the caller can turn them through the returned parts.
 */
#include "content/art/vehicles/Helicopter.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace bw {
namespace {

using namespace Palette;

constexpr float RotorRadius = 10;
constexpr Vec3 RotorHub{0, 4.9F, -0.6F};
// Both tail hubs lie left of the fin, whose side is at x = -0.25 here and at -0.2 on the scout, so
// that the blades turn beside it and not through it.
constexpr Vec3 TailHub{-0.6F, 2.9F, -14};
constexpr Vec3 ScoutTailHub{-0.5F, 2.6F, -11.3F};
// The barrels painted on the gunship and the scout end here, and the muzzle object stands here
// too. The transport gets that object as well, though it has no gun painted.
constexpr Vec3 ChinMuzzle{0, -2.5F, 7};

// A shape without a paint call of its own takes the last paint set: the nose, tail boom and fin
// follow the body, and the band round the cabin follows the trim. Moving a line can therefore
// recolour those after it.
void PaintAirframe(MeshBuilder& m, Color body, Color trim) {
    m.Sides(12).Metal(body, 0.35F).RoundBox({0, 0, -0.4F}, {5, 5, 7.4F}, 1.5F);
    m.Ellipsoid({0, -0.8F, 2.6F}, {2.3F, 1.7F, 3.6F});
    m.Tube({0, 0.3F, -3.2F}, {0, 0.9F, -6.5F}, 2, 1).Tube({0, 0.9F, -6.5F}, {0, 1.3F, -13.6F}, 1, 0.5F);
    m.Extrude({}, Axis::X, {{-12, 1}, {-13.8F, 4.6F}, {-15, 4.6F}, {-14.2F, 1}, {-14.6F, -0.6F}, {-13.8F, -0.6F}},
              0.5F);
    m.Metal(Lerp(Glass, Blue, 0.15F)).Ellipsoid({0, 0.5F, 2.4F}, {2.15F, 1.85F, 2.9F});
    m.MirrorX([&] { m.Box({2.45F, 0.6F, -0.4F}, {0.25F, 1.7F, 2.8F}, 0.1F); });
    m.Metal(trim, 0.4F).Box({0, 1.3F, -11}, {5, 0.3F, 1.5F}, 0.12F).Disc({0, 1.03F, -8.6F}, Axis::Z, 0.95F, 1);
    m.Box({0, -0.9F, -0.4F}, {5.15F, 0.6F, 4.4F}, 0.1F);
    m.Metal(Darker(body, 0.3F), 0.35F).Box({0, 2.9F, -1.1F}, {2.8F, 1.5F, 4.8F}, 0.5F);
    // The mast starts 1.4 below the hub, at y = 3.5, and so sinks 0.15 into the housing, whose top
    // is at 3.65. Its upper end meets the rotor.
    m.Sides(8).Metal(Gunmetal).Cylinder(RotorHub - Vec3(0, 1.4F, 0), 0.35F, 1.4F);
    m.MirrorX([&] {
        m.Tube({1.3F, 2.8F, -2}, {1.6F, 2.9F, -4.2F}, 0.6F);
        m.Sides(6).Pipe({{2.5F, -3.6F, -3.6F}, {2.5F, -3.6F, 3.2F}, {2.5F, -3, 4.3F}}, 0.25F);
        m.Row(2, {0, 0, 3.8F}, [&] { m.Tube({1.6F, -2.2F, -2}, {2.5F, -3.6F, -2}, 0.2F); });
    });
}

void PaintGunship(MeshBuilder& m) {
    PaintAirframe(m, Red, Cream);
    m.Metal(Charcoal).Ball({0, -2.4F, 4}, 0.9F).Tube({0, ChinMuzzle.y, 4}, ChinMuzzle, 0.25F);
    m.MirrorX([&] {
        m.Paint(Maroon).Beam({2, -0.3F, -0.6F}, {5.2F, -0.7F, -0.9F}, {2.2F, 0.4F});
        m.Metal(Gunmetal).Disc({4.4F, -1.6F, -0.4F}, Axis::Z, 0.95F, 3.2F, 0.2F);
        // The ring of rockets is laid out around the local z axis, so the origin must first move
        // to the pod's centre line. The pod's front is at z = -0.4 + 3.2 / 2 = 1.2, where the
        // rockets begin.
        m.Paint(Yellow).At({4.4F, -1.6F, 1.2F}, [&] {
            m.Sides(5).Around(4, Axis::Z, [&] { m.Tube({0.5F, 0, 0}, {0.5F, 0, 0.8F}, 0.3F, 0.02F); });
        });
    });
}

void PaintTransport(MeshBuilder& m) {
    PaintAirframe(m, Blue, Brass);
    m.MirrorX([&] {
        // HelicopterDeck is the left deck, and the mirror adds the right one. In this space y = 0
        // is the surface to stand on: the slab lies wholly below it, and its inner edge, at x =
        // -2.1 on the root, runs 0.4 into the cabin's side so that no gap shows.
        m.At(HelicopterDeck, [&] {
            m.Paint(Gunmetal).Box({0.2F, -0.25F, 0}, {4.6F, 0.5F, 4.6F}, 0.15F);
            m.Paint(Iron).Row(5, {0, 0, 0.8F}, [&] { m.Box({0.2F, 0, -1.6F}, {3.8F, 0.06F, 0.4F}); });
            m.Metal(Brass).Sides(6).Pipe({{-1.9F, 0, -2}, {-1.9F, 1.5F, -1.6F}, {-1.9F, 1.5F, 1.6F}, {-1.9F, 0, 2}},
                                         0.14F);
        });
    });
}

void PaintScoutCockpit(MeshBuilder& m) {
    m.Sides(12).Metal(Red, 0.35F).Ellipsoid({0, -1.3F, 2.6F}, {2.2F, 1.3F, 3.4F});
    m.Paint(Cream).Ellipsoid({0, -1.25F, 4.9F}, {1.2F, 0.8F, 1.3F});
    m.Metal(Glass).Beam({0, -0.4F, 4.3F}, {0, 0.7F, 3.8F}, {2.4F, 0.15F});
    m.Metal(Charcoal).Ball({0, -2.4F, 4}, 0.7F).Tube({0, ChinMuzzle.y, 4}, ChinMuzzle, 0.22F);
}

void PaintScoutEngine(MeshBuilder& m) {
    m.Metal(Red, 0.35F).RoundBox({0, 0.1F, -1.4F}, {3.8F, 4.8F, 4}, 1.1F);
    m.Paint(Cream).Box({0, -0.3F, -1.4F}, {3.95F, 0.7F, 2.2F}, 0.1F);
    m.Paint(Maroon).Box({0, 2.8F, -1.2F}, {2, 1.2F, 2.8F}, 0.4F);
    m.Sides(8).Metal(Gunmetal).Cylinder(RotorHub - Vec3(0, 1.6F, 0), 0.3F, 1.6F);
    m.MirrorX([&] {
        m.Metal(Steel).Capsule({2.2F, 1, -0.6F}, {2.2F, 1, -2.6F}, 0.7F);
        // The skids are part of the engine's mesh, so they go with it when the scout comes apart.
        m.Sides(6).Metal(Gunmetal).Pipe({{2.3F, -3.6F, -3}, {2.3F, -3.6F, 3.6F}, {2.3F, -3, 4.7F}}, 0.22F);
        m.Row(2, {0, 0, 3.8F}, [&] { m.Tube({1.2F, -2, -1.6F}, {2.3F, -3.6F, -1.6F}, 0.18F); });
    });
}

void PaintScoutTail(MeshBuilder& m) {
    m.Sides(8).Metal(Red, 0.35F).Tube({0, 0.6F, -3}, {0, 1.2F, -11}, 1, 0.4F);
    m.Extrude({}, Axis::X, {{-9.6F, 1}, {-11.2F, 4}, {-12.2F, 4}, {-11.5F, 1}, {-11.8F, -0.5F}, {-11, -0.5F}}, 0.4F);
    m.Paint(Cream).Box({0, 1.1F, -8.6F}, {4, 0.25F, 1.2F}, 0.1F);
}

void PaintBlades(MeshBuilder& m, int count, float radius, float width) {
    m.Metal(Steel).Disc({}, Axis::Y, width * 0.9F, width * 0.7F, 0.1F);
    m.Around(count, Axis::Y, [&] {
        // The dark part runs from the hub to 0.88 of the radius and the yellow tip from there to
        // the full radius: for the main rotor, 0 to 8.8 and 8.8 to 10. The fractions must stay
        // matched, or a gap or an overlap appears.
        m.Paint(Charcoal).Box({radius * 0.44F, 0, 0}, {radius * 0.88F, 0.12F, width});
        m.Paint(Yellow).Box({radius * 0.94F, 0, 0}, {radius * 0.12F, 0.12F, width});
    });
}

HelicopterParts AddRotorsAndMuzzle(SceneObject& root, Vec3 tailHub) {
    const auto mainRotor = [](MeshBuilder& m) { PaintBlades(m, 4, RotorRadius, 0.8F); };
    // The blades are painted flat, to turn about y. Tipping them by 90 degrees inside the mesh
    // makes x their axle and leaves the object's own rotation free for the spin.
    const auto tailRotor = [](MeshBuilder& m) { m.At({}, {0, 0, 90}, [&] { PaintBlades(m, 3, 2.1F, 0.45F); }); };
    return {AddModel(root, "helicopter/main_rotor", mainRotor, RotorHub),
            AddModel(root, "helicopter/tail_rotor", tailRotor, tailHub), root.AddChild("Muzzle", ChinMuzzle)};
}

/// Ours turns right before the camera, where solid blades would hide the fight.
void BlurRotor(MeshRenderer& rotor) {
    constexpr float Opacity = 0.38F;
    // Changes this renderer and not the recipe, so the gunship's and the scout's blades, painted
    // the same way, stay solid.
    rotor.color = White.WithAlpha(Opacity);
    rotor.receiveShadows = false;
}

} // namespace

HelicopterParts BuildHelicopter(SceneObject& root, HelicopterKind kind) {
    if (kind == HelicopterKind::Gunship) {
        AddModel(root, "helicopter/gunship", PaintGunship);
    } else {
        AddModel(root, "helicopter/transport", PaintTransport);
    }
    const HelicopterParts parts = AddRotorsAndMuzzle(root, TailHub);
    if (kind == HelicopterKind::Transport) {
        BlurRotor(parts.mainRotor.Require<MeshRenderer>());
    }
    return parts;
}

HelicopterParts BuildScoutHelicopter(SceneObject& root) {
    AddModel(root, "helicopter/scout_cockpit", PaintScoutCockpit);
    AddModel(root, "helicopter/scout_engine", PaintScoutEngine);
    AddModel(root, "helicopter/scout_tail", PaintScoutTail);
    return AddRotorsAndMuzzle(root, ScoutTailHub);
}

} // namespace bw
