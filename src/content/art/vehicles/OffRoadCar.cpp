/*
 * Builds the car from seven objects under the root: four tires, a bonnet, a cab and a bed. The
 * last three are painted in the car's own space and need no offset, while a tire is painted around
 * its axle so that it can roll. The returned lists hold plain pointers to the root's children, and
 * the tires are in both, so a change to one through either list shows in the other.
 */
#include "content/art/vehicles/OffRoadCar.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "engine/scene/SceneObject.h"

namespace bw {
namespace {

using namespace Palette;

constexpr float TireRadius = 1.5F;

void PaintTire(MeshBuilder& m) {
    m.Sides(12).Paint(Charcoal).Disc({}, Axis::X, TireRadius - 0.1F, 1.3F, 0.3F);
    // The treads are centred 0.15 inside the radius and are 0.3 high, so their outer faces lie at
    // 1.5, exactly on TireRadius.
    m.Around(6, Axis::X, [&] { m.Box({0, TireRadius - 0.15F, 0}, {1.2F, 0.3F, 0.6F}); });
    m.Sides(6).Paint(Cream).Disc({}, Axis::X, 0.75F, 1.4F).Metal(Iron).Disc({}, Axis::X, 0.3F, 1.6F);
}

void PaintBonnet(MeshBuilder& m) {
    m.Metal(Red, 0.35F).Box({0, 2.7F, 4.6F}, {4.6F, 2, 4.2F}, 0.4F);
    m.Paint(Cream).Box({0, 3.7F, 4.6F}, {1.2F, 0.1F, 3.4F});
    m.Paint(Charcoal).Box({0, 2.7F, 6.7F}, {2.2F, 1.2F, 0.15F}).Box({0, 1.6F, 6.9F}, {6, 0.7F, 0.8F}, 0.2F);
    m.Metal(Steel).Row(4, {0.5F, 0, 0}, [&] { m.Box({-0.75F, 2.7F, 6.8F}, {0.2F, 1.1F, 0.1F}); });
    m.MirrorX([&] {
        m.Glow(Yellow).Disc({1.65F, 2.9F, 6.7F}, Axis::Z, 0.45F, 0.3F);
        // The mudguard is centred on z = 4.3, like the front tire. Its underside is at 3.1 and the
        // tire's top at 3, so a larger TireRadius would soon push the tire through it.
        m.Paint(Maroon).Extrude({2.9F, 0, 4.3F}, Axis::X,
                                {{-2.1F, 2}, {-1.3F, 3.5F}, {1.5F, 3.5F}, {2.2F, 2.7F}, {1.3F, 3.1F}, {-1.1F, 3.1F}},
                                1.5F);
    });
}

void PaintCab(MeshBuilder& m) {
    m.Paint(Gunmetal).Box({0, 1.7F, 0.6F}, {5, 0.9F, 4.4F});
    m.Paint(Walnut).Box({0, 2.7F, 0.5F}, {3.8F, 0.9F, 1.6F}, 0.25F).Box({0, 3.7F, -0.5F}, {3.8F, 1.8F, 0.6F}, 0.25F);
    m.Paint(Charcoal).Torus({0, 4, 2}, {0, 0.5F, -1}, 0.6F, 0.12F);
    m.Metal(Glass).Beam({0, 3.6F, 2.8F}, {0, 4.6F, 2.5F}, {4.2F, 0.15F});
    m.MirrorX([&] {
        m.Metal(Red, 0.35F).Box({2.5F, 2.5F, 0.6F}, {0.5F, 1.7F, 4}, 0.15F);
        m.Paint(Cream).Extrude({2.75F, 2.5F, 0.6F}, Axis::X, StarOutline(5, 0.7F, 0.3F), 0.1F);
        m.Sides(6).Metal(Charcoal).Pipe({{2.4F, 3, -1.2F}, {2.2F, 5.6F, -1.3F}, {1.7F, 6, -1.3F}, {0, 6, -1.3F}}, 0.2F);
    });
}

void PaintBed(MeshBuilder& m) {
    m.Paint(Plank).Box({0, 2.1F, -4.1F}, {4.8F, 1, 5.2F});
    m.Metal(Red, 0.35F).Box({0, 2.7F, -6.7F}, {5.4F, 1.8F, 0.4F}, 0.15F);
    m.MirrorX([&] {
        m.Box({2.5F, 2.9F, -4.1F}, {0.5F, 1.4F, 5.4F}, 0.15F);
        m.Paint(Maroon).Box({3.1F, 3.25F, -4.2F}, {1.1F, 0.4F, 3.6F}, 0.15F);
        m.Glow(Orange).Box({2.1F, 3, -6.9F}, {0.6F, 0.4F, 0.1F});
    });
    // The spare is painted into the bed's mesh, so it neither rolls nor breaks off alone. The
    // quarter turn points its axle along z, flat against the tailboard.
    m.At({0, 2.8F, -7.2F}, {0, 90, 0}, Vec3(0.7F), [&] { PaintTire(m); });
}

} // namespace

OffRoadCarParts BuildOffRoadCar(SceneObject& root) {
    OffRoadCarParts parts;
    for (const float x : {-3.0F, 3.0F}) {
        for (const float z : {-4.2F, 4.3F}) {
            // The half turn reverses the tire's own x axis, which is why a negative angle rolls it
            // forwards. The order is left rear, left front, right rear, right front.
            parts.tires.push_back(&AddModel(root, "off_road/tire", PaintTire, {x, TireRadius, z}, {0, 180, 0}));
        }
    }
    parts.pieces = parts.tires;
    parts.pieces.push_back(&AddModel(root, "off_road/bonnet", PaintBonnet));
    parts.pieces.push_back(&AddModel(root, "off_road/cab", PaintCab));
    parts.pieces.push_back(&AddModel(root, "off_road/bed", PaintBed));
    return parts;
}

} // namespace bw
