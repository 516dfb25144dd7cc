/*
 * Paints the whole gunboat into one mesh: a hull of slices cut from one outline, then the
 * upperworks in a space whose zero is the deck. As no part can turn separately, the caller gets
 * only an empty child at the gun's mouth. BowMuzzle places both that child and the ends of the
 * painted barrels, which keeps the two together.
 */
#include "content/art/vehicles/Gunboat.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "engine/scene/SceneObject.h"

namespace bw {
namespace {

using namespace Palette;

constexpr float DeckHeight = 2.4F;
constexpr Vec3 BowMuzzle{0, 5, 9};

void PaintHull(MeshBuilder& m) {
    const MeshBuilder::Outline plan{{-3.2F, -10}, {-3.7F, -3},  {-3.4F, 3.5F}, {-2, 8},    {0, 11},
                                    {2, 8},       {3.4F, 3.5F}, {3.7F, -3},    {3.2F, -10}};
    // Extrudes the outline around y = 0, then lifts it to the middle of its range. The scale
    // leaves y at 1, so it widens a slice without thickening it: the red one, from 0.6 to 2, is
    // 1.4 thick and centred on 1.3.
    const auto layer = [&](Color color, float bottom, float top, float scale) {
        m.Paint(color).At({0, (bottom + top) / 2, 0}, {}, {scale, 1, scale},
                          [&] { m.Extrude({}, Axis::Y, plan, top - bottom); });
    };
    // These four slices meet exactly, so a bound moved in one must move in its neighbour too.
    layer(Charcoal, -1, 0.6F, 0.9F);
    layer(Red, 0.6F, DeckHeight - 0.4F, 0.97F);
    layer(Cream, DeckHeight - 0.4F, DeckHeight - 0.05F, 1.02F);
    layer(Plank, DeckHeight - 0.05F, DeckHeight, 0.9F);
    // The bow wave and the wake.
    layer(White, 0, 0.15F, 1.12F);
    m.MirrorX([&] { m.Extrude({0, 0.1F, 0}, Axis::Y, {{1.5F, -10}, {4, -8}, {6, -19}, {4.2F, -16}}, 0.1F); });
}

void PaintUpperworks(MeshBuilder& m) {
    m.Metal(Red, 0.3F).Taper({0, 1.2F, -1.8F}, {4.8F, 2.4F, 8}, {0.92F, 0.92F});
    m.Paint(Cream).Taper({0, 3.4F, -0.4F}, {4, 2, 4}, {0.9F, 0.8F}, {0, -0.3F});
    m.Metal(Navy).Taper({0, 3.5F, -0.5F}, {4.05F, 0.9F, 3.95F}, {0.96F, 0.92F}, {0, -0.1F});
    m.Paint(Maroon).Box({0, 4.55F, -0.6F}, {4.2F, 0.35F, 4}, 0.12F);
    m.Paint(Charcoal).Tube({0, 2.2F, -4.2F}, {0, 5, -4.8F}, 1, 0.85F);
    m.Sides(6).Metal(Steel).Cylinder({0, 4.6F, -1}, 0.15F, 3.6F).Box({0, 6, -1}, {2.4F, 0.4F, 0.3F});
    m.Paint(Red).Extrude({0, 7.5F, -1}, Axis::X, {{0, 0.7F}, {-2.4F, 0}, {0, -0.7F}}, 0.12F);
    m.Sides(8).MirrorX([&] {
        m.Paint(White).Torus({2.45F, 1.2F, -1.5F}, Axis::X, 0.6F, 0.2F);
        m.Metal(Gunmetal).Disc({1.5F, 0.7F, -7.8F}, Axis::X, 0.7F, 1.8F, 0.12F);
    });
    m.Metal(Gunmetal).Dome({0, 0, 5}, {1.9F, 2.2F, 2});
    m.Metal(Charcoal).MirrorX([&] {
        // In deck space the muzzle's height of 5 becomes 2.6. The mirror makes two barrels at x =
        // -0.5 and 0.5, with the muzzle midway between them.
        m.Tube({0.5F, 1.1F, 5.5F}, {0.5F, BowMuzzle.y - DeckHeight, BowMuzzle.z}, 0.27F);
    });
}

} // namespace

SceneObject& BuildGunboat(SceneObject& root) {
    AddModel(root, "gunboat", [](MeshBuilder& m) {
        PaintHull(m);
        m.At({0, DeckHeight, 0}, [&] { PaintUpperworks(m); });
    });
    return root.AddChild("Muzzle", BowMuzzle);
}

} // namespace bw
