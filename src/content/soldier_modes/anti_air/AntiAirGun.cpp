/*
 * Paints the anti-air gun as two models, a pit that stays put and a turret that can turn on its
 * own above it. The turret's painter takes the barrels and the footplate from the constants in the
 * header, so the model follows when those places change.
 */
#include "content/soldier_modes/anti_air/AntiAirGun.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/scenery/Scenery.h"

namespace bw {
namespace {

using namespace Palette;

// Sets both the column in the pit and the turret's origin, so that they move together.
constexpr float PivotHeight = 5;

void PaintPit(MeshBuilder& m) {
    m.Flat().Sides(16).Paint(Concrete).Cone({0, -2, 0}, 12.5F, 2.6F, 12);
    m.Paint(Amber).Cylinder({0, 0.6F, 0}, 6.2F, 0.06F).Paint(Asphalt).Cylinder({0, 0.6F, 0}, 5.6F, 0.12F);
    m.Smooth()
        .Metal(Navy, 0.4F)
        .Cone({0, 0.6F, 0}, 3.4F, 1.2F, 2.2F)
        .Metal(Gunmetal)
        .Cylinder({}, 1.5F, PivotHeight - 1);
    // Ten stacks at a radius of 10.6 have about 6.66 each of the circle, so a width of 6.6 all but
    // closes the ring.
    m.Around(10, Axis::Y, [&] {
        AddSceneryShapes(m, {.kind = "sandbags", .at = {0, 0.6F, 10.6F}, .size = Vec3(6.6F, 1.8F, 2)});
    });
}

// Works from the muzzle's x and y, so the tubes run straight along z and end at the muzzle; with z
// at 11.4 the dark sleeve covers 10.1 to 11.4.
void PaintBarrel(MeshBuilder& m, Vec3 muzzle) {
    m.At({muzzle.x, muzzle.y, 0}, [&] {
        m.Metal(Gunmetal).Tube({0, 0, 2}, {0, 0, muzzle.z}, 0.27F).Tube({0, 0, 2}, {0, 0, 6.4F}, 0.48F);
        m.Metal(Brass).Row(3, {0, 0, 1.2F}, [&] { m.Disc({0, 0, 4}, Axis::Z, 0.55F, 0.25F); });
        m.Metal(Charcoal).Tube({0, 0, muzzle.z - 1.3F}, {0, 0, muzzle.z}, 0.32F, 0.52F);
    });
}

void PaintTurret(MeshBuilder& m) {
    m.Sides(10).Metal(Gunmetal).Disc({0, 0, 0.6F}, Axis::X, 1, 5);
    m.Paint(Iron).Box(AntiAirFootplate + Vec3(0, -0.2F, 0.8F), {4.2F, 0.4F, 5.4F}, 0.12F);
    m.Metal(Blue, 0.4F).Taper({0, 0.2F, 2.4F}, {4.2F, 3.4F, 0.5F}, {0.9F, 1}, {0, -0.5F});
    m.MirrorX([&] {
        m.Metal(Blue, 0.4F).RoundBox({2.9F, 1.4F, 0.6F}, {1.9F, 3.2F, 5.6F}, 0.45F);
        m.Metal(Navy, 0.4F).Box({2.9F, 1.4F, -2.3F}, {1.3F, 2.2F, 0.5F}, 0.15F);
        m.Metal(Silver).Row(4, {0, 0, 0.8F}, [&] { m.Box({2.9F, 3.02F, 0}, {1.1F, 0.12F, 0.35F}); });
        m.Metal(Navy, 0.4F).Disc({4.4F, 1, 0.4F}, Axis::X, 1.6F, 1.1F, 0.2F);
        m.Metal(Brass).Disc({4.5F, 1, 0.4F}, Axis::X, 0.7F, 1.3F, 0.1F);
        m.At({4.4F, 1, 0.4F}, [&] {
            m.Sides(6).Around(10, Axis::X, [&] { m.Tube({-0.4F, 1.62F, 0}, {0.4F, 1.62F, 0}, 0.2F); });
        });
        // Lists the right pair only; the mirroring around it makes four barrels.
        for (const Vec3& muzzle : AntiAirMuzzles) {
            PaintBarrel(m, muzzle);
        }
    });
}

} // namespace

SceneObject& AddAntiAirGun(SceneObject& parent) {
    AddModel(parent, "anti_air/pit", PaintPit);
    return AddModel(parent, "anti_air/turret", PaintTurret, {0, PivotHeight, 0});
}

} // namespace bw
