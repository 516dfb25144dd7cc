/*
 * Builds shared clothing and face pieces by adding shapes to the caller's MeshBuilder. Wrap takes
 * its radii from ChestProfile to follow the body's curve, and OnFace places shapes by solving the
 * head's ellipsoid. The functions keep no state: they draw in the builder's current space, and
 * those that pick no colour use its current brush.
 */
#include "content/art/figure/Tailoring.h"

#include <array>
#include <cmath>

namespace bw::Tailoring {
namespace {

using namespace Palette;

/// The chest is this much shallower than it is wide.
const Vec3 BodyScale{1, 1, 0.8F};
// Pairs of radius and height. The heights must keep rising, or ChestRadius picks the wrong stretch
// or divides by zero.
const std::array<Vec2, 7> ChestProfile{
    {{0.56F, -0.15F}, {0.69F, 0.15F}, {0.75F, 0.5F}, {0.75F, 0.8F}, {0.68F, 1.03F}, {0.52F, 1.2F}, {0.25F, 1.3F}}};

// Takes the first stretch that ends at or above the height and blends its two radii: 1.115 is
// halfway from 1.03 to 1.2, which gives 0.6. Below -0.15 the first stretch is carried on downward;
// above 1.3 the last radius, 0.25, holds.
float ChestRadius(float height) {
    for (std::size_t i = 1; i < ChestProfile.size(); ++i) {
        const Vec2 below = ChestProfile[i - 1];
        const Vec2 above = ChestProfile[i];
        if (height <= above.y) {
            return std::lerp(below.x, above.x, (height - below.y) / (above.y - below.y));
        }
    }
    return ChestProfile.back().x;
}

} // namespace

// Solves the ellipsoid for z. The point must lie within the 0.9 by 0.8 ellipse, since beyond it
// the root is of a negative number and gives NaN. At (0.54, 0) the root is 0.8 and z is 0.672.
Vec3 FacePoint(Vec2 at) {
    const Vec2 unit = at / Vec2(HeadRadii);
    return {at, HeadRadii.z * std::sqrt(1 - glm::dot(unit, unit))};
}

void OnFace(MeshBuilder& m, Vec2 at, const MeshBuilder::Shapes& shapes) {
    const Vec3 point = FacePoint(at);
    // Dividing by the squared radii gives the surface normal; the plain direction from the centre
    // would lean off it, as the radii differ.
    const Vec3 normal = glm::normalize(point / (HeadRadii * HeadRadii));
    m.At(point, {-glm::degrees(std::asin(normal.y)), glm::degrees(std::atan2(normal.x, normal.z)), 0}, shapes);
}

void OnCrown(MeshBuilder& m, const MeshBuilder::Shapes& shapes) {
    m.At({0, 0.27F, -0.03F}, {-13, 0, 0}, shapes);
}

void Hair(MeshBuilder& m) {
    m.At({0, 0.02F, -0.03F}, {-38, 0, 0}, [&] { m.Dome({}, {0.94F, 0.85F, 0.87F}); });
}

void Moustache(MeshBuilder& m, float size) {
    m.MirrorX([&] {
        // The sideways offset grows with the size, so the two halves still overlap in the middle.
        m.At({0.19F * size, -0.3F, 0.78F}, {0, 20, -12}, Vec3(size), [&] {
            m.Ellipsoid({}, {0.23F, 0.09F, 0.09F}).Tube({0.13F, 0, 0}, {0.33F, 0.15F, 0}, 0.07F, 0.01F);
        });
    });
}

void Hood(MeshBuilder& m, float size) {
    m.At({}, {}, Vec3(size, size * 0.94F, 1), [&] {
        m.Lathe({}, Axis::Z,
                {{0, -1.04F},
                 {0.38F, -0.97F},
                 {0.7F, -0.77F},
                 {0.93F, -0.44F},
                 {1.02F, -0.05F},
                 {0.98F, 0.22F},
                 {0.86F, 0.45F}});
    });
}

void EarCups(MeshBuilder& m, Color cup, Color hub) {
    m.MirrorX([&] {
        m.Paint(cup).Disc({0.95F, -0.03F, 0}, Axis::X, 0.34F, 0.3F, 0.08F);
        m.Metal(hub).Disc({1.1F, -0.03F, 0}, Axis::X, 0.17F, 0.1F);
    });
}

void Helmet(MeshBuilder& m, Color shell, Color rim) {
    m.Metal(shell, 0.35F).Dome({}, {1, 0.84F, 0.98F});
    m.Metal(rim, 0.35F).Lathe({}, Axis::Y, {{1.08F, -0.08F}, {1.1F, -0.01F}, {0.98F, 0.11F}});
}

void Brim(MeshBuilder& m, float radius, float droop) {
    m.Lathe({}, Axis::Y, {{0.8F, -0.02F}, {radius, -droop}, {radius, 0.07F - droop}, {0.8F, 0.12F}});
}

void Peak(MeshBuilder& m) {
    // OnCrown has already tipped the space by -13 degrees, so 21 here leaves the peak sloping down
    // by 8.
    m.At({0, 0.09F, 0.72F}, {21, 0, 0}, [&] { m.Ellipsoid({}, {0.72F, 0.07F, 0.66F}); });
}

void Goggles(MeshBuilder& m, Color frame) {
    m.Paint(Charcoal).Lathe({}, Axis::Y, {{1.01F, 0.17F}, {0.94F, 0.37F}});
    m.MirrorX([&] {
        m.At({0.3F, 0.33F, 0.9F}, {-20, 16, 0}, [&] {
            m.Metal(frame).Disc({}, Axis::Z, 0.28F, 0.22F, 0.04F);
            m.Metal(Glass).Ellipsoid({0, 0, 0.1F}, {0.2F, 0.2F, 0.06F});
        });
    });
}

void Star(MeshBuilder& m, Vec3 center, float radius) {
    m.Extrude(center, Axis::Z, StarOutline(5, radius, radius * 0.48F), 0.12F);
}

// Follows the chest's own points between the two heights. From 0 to 0.8 at thickness 0.05 the
// radii are 0.675, 0.74, 0.8 and 0.8. Points exactly at an end are skipped, since ChestRadius
// supplies both ends.
void Wrap(MeshBuilder& m, float bottom, float top, float thickness) {
    MeshBuilder::Outline profile{{ChestRadius(bottom) + thickness, bottom}};
    for (const Vec2& point : ChestProfile) {
        if (point.y > bottom && point.y < top) {
            profile.emplace_back(point.x + thickness, point.y);
        }
    }
    profile.emplace_back(ChestRadius(top) + thickness, top);
    m.At({}, {}, BodyScale, [&] { m.Lathe({}, Axis::Y, profile); });
}

void Collar(MeshBuilder& m, float thickness) {
    m.At({0, 1.2F, 0}, {8, 0, 0}, [&] { m.Torus({}, Axis::Y, 0.42F + thickness * 0.4F, thickness); });
}

void Braces(MeshBuilder& m) {
    m.MirrorX([&] {
        // The outline is a side view of the chest, slightly larger: at height 0.5 the chest is
        // 0.75 * 0.8 = 0.6 deep and the brace 0.61. The slab runs right through the body, so just
        // its edge shows.
        m.Extrude({0.36F, 0, 0}, Axis::X,
                  {{0.53F, 0},
                   {0.61F, 0.5F},
                   {0.6F, 0.85F},
                   {0.4F, 1.22F},
                   {-0.4F, 1.22F},
                   {-0.6F, 0.85F},
                   {-0.61F, 0.5F},
                   {-0.53F, 0}},
                  0.17F);
    });
}

void Pouches(MeshBuilder& m, Color color, float height) {
    m.MirrorX([&] {
        m.At({0.35F, height, 0.6F}, {0, 20, 0}, [&] {
            m.Paint(color).Box({}, {0.36F, 0.34F, 0.2F}, 0.05F).Box({0, 0.11F, 0.02F}, {0.39F, 0.14F, 0.22F});
            m.Metal(Brass).Box({0, 0.04F, 0.13F}, {0.08F, 0.09F, 0.04F});
        });
    });
}

void Buttons(MeshBuilder& m, float x) {
    m.Sides(8).Row(3, {0, 0.26F, 0}, [&] { m.Ball({x, 0.34F, 0.6F - x * 0.12F}, 0.075F); });
}

void Bandolier(MeshBuilder& m, Color cartridge) {
    m.At({0, 0.6F, 0}, {0, 0, 42}, [&] {
        m.At({}, {}, {1, 1, 0.76F}, [&] { m.Paint(Leather).Disc({}, Axis::Y, 0.88F, 0.26F); });
        for (int i = -2; i <= 2; ++i) {
            const float angle = 0.26F * static_cast<float>(i);
            // The 0.68 is close to the strap's 0.88 squashed by 0.76, which keeps the cartridges
            // on its surface.
            const Vec3 at{0.88F * std::sin(angle), -0.17F, 0.68F * std::cos(angle)};
            m.Sides(6).Metal(Brass).Cylinder(at, 0.08F, 0.2F);
            m.Metal(cartridge).Cone(at + Vec3(0, 0.2F, 0), 0.08F, 0.18F, 0.04F);
        }
    });
}

void ShoulderPad(MeshBuilder& m) {
    m.Dome({0, -0.1F, 0}, {0.42F, 0.44F, 0.42F});
}

void KneePad(MeshBuilder& m) {
    m.Ellipsoid({0, 0, 0.2F}, {0.24F, 0.24F, 0.18F});
}

void Skirt(MeshBuilder& m, float top, float bottom) {
    m.At({}, {}, BodyScale, [&] {
        // Heights below the belt are negative, so a lower hem is wider: -0.5 gives 0.74 + 0.21 =
        // 0.95.
        m.Lathe({}, Axis::Y, {{0.74F - bottom * 0.42F, bottom}, {0.71F - top * 0.42F, top}});
    });
}

} // namespace bw::Tailoring
