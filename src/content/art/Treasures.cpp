/*
 * Builds the bullet, the currency shapes and the chests from painted primitives. Each plain mesh
 * is built by a function that gives it a cache key and a painter working on a MeshBuilder, so
 * paint and side count set by one call carry over to the next. A chest is split into a box mesh on
 * the root and a lid mesh on a child placed at the hinge, both coloured from one table by trim.
 * The chest's picture runs the same builder as the chest in the world, so the two stay alike.
 */
#include "content/art/Treasures.h"

#include "content/art/Models.h"
#include "content/art/Pictures.h"
#include "engine/math/Rng.h"
#include "engine/scene/Cached.h"

#include <array>

namespace bw {

namespace {

using namespace Palette;

// Also shifts the lid's mesh: ChestLid draws 1.3 back towards -z, so that the lid turns about its
// rear edge yet lies centred over the box.
constexpr Vec3 Hinge{0, 1.9f, 1.3f};

struct ChestColors {
    Color boards;
    Color bands;
    Color jewel;
};

// The rows follow the order of ChestTrim, so a new trim needs its row at the same place. A value
// past the end makes at() throw.
ChestColors ColorsOf(ChestTrim trim) {
    static constexpr std::array<ChestColors, 6> Trims{{{Wood, Iron, Brass},
                                                       {Blue, Silver, Cyan},
                                                       {Red, Brass, Green},
                                                       {Purple, Brass, Pink},
                                                       {Olive, Gunmetal, Yellow},
                                                       {Charcoal, Copper, Cream}}};
    return Trims.at(static_cast<std::size_t>(trim));
}

/// Leaves out the level caps, which the ground and the other half hide.
Mesh BulletShell(int sides, const MeshBuilder::Outline& casing, const MeshBuilder::Outline& tip) {
    MeshBuilder m;
    m.Sides(sides).Metal(Brass).Lathe({}, Axis::Y, casing).Metal(Copper).Lathe({}, Axis::Y, tip);
    Mesh mesh = m.Build();
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The first corner speaks for the whole triangle: a cap's normal points straight up or
        // down. The dropped caps' vertices stay in the mesh, so the kept indices remain valid.
        if (std::abs(mesh.vertices[mesh.indices[i]].normal.y) < 0.999f) {
            kept.insert(kept.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
        }
    }
    mesh.indices = std::move(kept);
    // Dark at the foot and bright at the point, so that each bullet of a packed formation stands out from the next.
    const float shoulder = casing.back().y;
    for (Vertex& vertex : mesh.vertices) {
        const float height = vertex.position.y;
        vertex.glow = 0.3f;
        // An exact test works because the outline's foot is given as exactly 0.
        if (height == 0) {
            vertex.color = Darker(Orange, 0.28f);
        } else if (height > shoulder) {
            // The cube holds the brightness back until near the point. In the fine shell the ring
            // at 1.34 is 0.52 of the way up and gets only 0.09 of cream, while the point at 1.54
            // gets 0.6.
            vertex.color = Lerp(Copper, Cream, 0.6f * std::pow(InverseLerp(shoulder, tip.back().y, height), 3.0f));
        }
    }
    return mesh;
}

// The two halves share the ring at radius 0.85 and height 0.25; move it in both or a gap opens.
// The chest reuses this at 0.4 scale.
void Diamond(MeshBuilder& m) {
    m.Flat().Sides(6).Metal(Gem, 0.6f).Lathe({}, Axis::Y, {{0, -0.85f}, {0.85f, 0.25f}});
    m.Metal(Lighter(Gem, 0.35f), 0.6f).Lathe({}, Axis::Y, {{0.85f, 0.25f}, {0.48f, 0.72f}});
}

void ChestBox(MeshBuilder& m, const ChestColors& colors) {
    // Three boards at heights 0.42, 0.98 and 1.54. Each is 0.6 tall against a step of 0.56, so
    // neighbours overlap by 0.04 and leave no gap.
    m.Row(3, {0, 0.56f, 0}, [&] { m.Paint(colors.boards).Box({0, 0.42f, 0}, {3.7f, 0.6f, 2.5f}, 0.06f); });
    m.Metal(colors.bands).Box({0, 0.17f, 0}, {4, 0.34f, 2.8f}, 0.08f).Box({0, 1.76f, 0}, {3.96f, 0.28f, 2.76f}, 0.06f);
    m.MirrorX([&] {
        m.Row(2, {0, 0, 2.24f}, [&] { m.Box({1.7f, 1, -1.12f}, {0.5f, 1.5f, 0.46f}, 0.07f); });
        m.Torus({1.92f, 1.05f, 0}, Axis::X, 0.34f, 0.08f);
    });
    // Its top, at 1.91, lies just above the upper band's 1.9, which makes the opening look dark
    // and deep around the gold.
    m.Paint(Ink).Box({0, 1.88f, 0}, {3.5f, 0.06f, 2.3f});
    m.Metal(Amber).Icosphere({0, 1.9f, 0}, {1.6f, 0.55f, 1}, 1, 0.12f);
    Rng rng;
    for (int coin = 0; coin < 16; ++coin) {
        const Vec2 spot = rng.InsideUnitCircle();
        // The coins form a mound: 2.5 high in the middle, falling to 2.08 at the rim of the
        // circle.
        const Vec3 place(spot.x * 1.3f, 2.5f - 0.42f * glm::dot(spot, spot), spot.y * 0.75f);
        // The random part is shorter than the upright one, so the sum is never zero and a coin
        // leans by at most about 37 degrees.
        m.Metal(Brass).Sides(7).Disc(place, glm::normalize(Axis::Y + rng.OnUnitSphere() * 0.6f), 0.26f, 0.08f);
    }
    m.At({0.6f, 2.5f, -0.2f}, {-20, 0, -20}, Vec3(0.4f), [&] { Diamond(m); });
}

// Drawn around its own origin with -z outwards. The plate is 0.3 deep, so its front is at -0.15,
// where the ornaments sit. The jewel colour set last on the next line paints them until a branch
// changes it.
void ChestLock(MeshBuilder& m, ChestTrim trim, const ChestColors& colors) {
    m.Metal(colors.bands).Box({}, {1.05f, 1.15f, 0.3f}, 0.13f).Metal(colors.jewel);
    if (trim == ChestTrim::Skull) {
        m.Ellipsoid({0, 0.15f, -0.15f}, {0.56f, 0.5f, 0.26f}).Box({0, -0.35f, -0.18f}, {0.56f, 0.4f, 0.26f}, 0.08f);
        m.Paint(Ink).MirrorX([&] { m.Disc({0.21f, 0.1f, -0.34f}, Axis::Z, 0.14f, 0.12f); });
    } else if (trim == ChestTrim::Army) {
        m.Extrude({0, 0, -0.16f}, Axis::Z, StarOutline(5, 0.48f, 0.22f), 0.16f, 0.04f);
    } else if (trim == ChestTrim::Wood) {
        m.Disc({0, 0, -0.15f}, Axis::Z, 0.38f, 0.14f, 0.04f);
        m.Paint(Ink).Disc({0, 0.08f, -0.2f}, Axis::Z, 0.12f, 0.08f).Box({0, -0.1f, -0.2f}, {0.1f, 0.26f, 0.08f});
    } else {
        // Iron, Gold and Gem share this cut stone and differ only in its colour.
        m.Flat().Sides(6).Lathe({}, Axis::Z, {{0.2f, -0.38f}, {0.42f, -0.15f}});
    }
}

/// Half a barrel lying along x.
void Arch(MeshBuilder& m, float x, float width, float radius) {
    constexpr int Staves = 6;
    MeshBuilder::Outline outline;
    // Six staves need seven points, 30 degrees apart. The curve is flattened to 0.86 and raised by
    // 0.1, so a radius of 1.4 peaks at 1.3, which on a hinge 1.9 high gives the closed chest its
    // height of 3.2.
    for (int i = 0; i <= Staves; ++i) {
        const float angle = Pi * static_cast<float>(i) / Staves;
        outline.emplace_back(radius * std::cos(angle), 0.1f + radius * 0.86f * std::sin(angle));
    }
    m.Extrude({x, 0, 0}, Axis::X, outline, width, 0.06f);
}

void ChestLid(MeshBuilder& m, ChestTrim trim, const ChestColors& colors) {
    m.At({0, 0, -Hinge.z}, [&] {
        Arch(m.Paint(colors.boards), 0, 3.7f, 1.27f);
        // Reaches 0.02 below the bands, so this dark panel is what shows on the underside of an
        // open lid.
        m.Paint(Darker(colors.boards, 0.45f)).Box({0, 0.02f, 0}, {3.4f, 0.06f, 2.2f});
        m.Metal(colors.bands).Box({0, 0.15f, 0}, {3.96f, 0.28f, 2.76f}, 0.06f).MirrorX([&] {
            Arch(m, 1.55f, 0.55f, 1.4f);
        });
        if (trim == ChestTrim::Gold || trim == ChestTrim::Gem) {
            Arch(m, 0, 0.6f, 1.38f);
        }
        m.At({0, -0.05f, -1.42f}, [&] { ChestLock(m, trim, colors); });
    });
}

// The number keeps each trim's meshes and picture apart in the cache: Army gives "chest/4", with
// "/lid" added for the lid and "picture/" put in front by MeshPicture. Reordering the trims
// renumbers the keys.
std::string ChestKey(ChestTrim trim) {
    return "chest/" + std::to_string(static_cast<int>(trim));
}

} // namespace

MeshPtr BulletMesh() {
    return Cached("bullet", []() -> MeshPtr {
        const MeshBuilder::Outline casing{{0.33f, 0}, {0.25f, 1.12f}};
        // Six sides make 12 triangles for the casing, 12 for the lower tip and 6 for the point.
        // The coarse shell has four sides and a tip without the middle ring: 8 and 4.
        Mesh mesh = BulletShell(6, casing, {casing.back(), {0.15f, 1.34f}, {0, 1.54f}});
        mesh.coarse = std::make_shared<const Mesh>(BulletShell(4, casing, {casing.back(), {0, 1.54f}}));
        return std::make_shared<const Mesh>(std::move(mesh));
    });
}

MeshPtr FineBulletMesh() {
    return CachedMesh("bullet/fine", [](MeshBuilder& m) {
        m.Sides(12).Metal(Brass).Lathe({}, Axis::Y,
                                       {{0.3f, 0}, {0.3f, 0.08f}, {0.24f, 0.1f}, {0.28f, 0.18f}, {0.28f, 0.85f}});
        m.Metal(Copper).Lathe({}, Axis::Y, {{0.26f, 0.85f}, {0.24f, 1.08f}, {0.15f, 1.32f}, {0, 1.5f}});
    });
}

MeshPtr MoneyMesh() {
    return CachedMesh("money", [](MeshBuilder& m) {
        m.Paint(Darker(Green, 0.15f))
            .Box({0, -0.2f, 0}, {1.9f, 0.2f, 1})
            .Paint(Lighter(Green, 0.45f))
            .Box({}, {1.84f, 0.2f, 0.94f});
        m.Paint(Green)
            .Box({0, 0.2f, 0}, {1.9f, 0.2f, 1})
            .Paint(Lighter(Green, 0.25f))
            .Box({0, 0.3f, 0}, {1.55f, 0.03f, 0.68f});
        // The wrapper is slightly taller and deeper than the stack, so it shows on the top, the
        // bottom and both long sides.
        m.Paint(Cream).Box({}, {0.48f, 0.68f, 1.06f});
    });
}

MeshPtr DiamondMesh() {
    return CachedMesh("diamond", Diamond);
}

MeshPtr StarMesh() {
    return CachedMesh("star", [](MeshBuilder& m) {
        const MeshBuilder::Outline rim = StarOutline(5, 0.95f, 0.48f);
        m.Metal(Brass, 0.5f);
        for (std::size_t i = 0; i < rim.size(); ++i) {
            const Vec3 from(rim[i], 0), to(rim[(i + 1) % rim.size()], 0);
            // The back face takes its rim points in the opposite order to the front one, so that
            // both wind outwards.
            m.Face({{0, 0, -0.34f}, from, to}).Face({{0, 0, 0.34f}, to, from});
        }
    });
}

MeshPtr MergeButtonMesh() {
    return CachedMesh("merge_button", [](MeshBuilder& m) {
        m.Paint(Darker(Blue, 0.15f)).RoundBox({}, {1.6f, 1.6f, 0.44f}, 0.22f);
        // Smaller across but deeper than the plate behind, so it stands out by 0.08 on both faces.
        // The bullet is deeper still, and the button reads the same from either side.
        m.Paint(Lighter(Blue, 0.18f)).RoundBox({}, {1.34f, 1.34f, 0.6f}, 0.16f);
        m.Metal(Brass).Box({0, -0.18f, 0}, {0.44f, 0.56f, 0.72f}, 0.04f);
        m.Metal(Copper).Extrude({}, Axis::Z, {{-0.2f, 0.1f}, {0.2f, 0.1f}, {0.15f, 0.34f}, {0, 0.52f}, {-0.15f, 0.34f}},
                                0.72f, 0.04f);
    });
}

SceneObject& BuildChest(SceneObject& root, ChestTrim trim) {
    const ChestColors colors = ColorsOf(trim);
    AddMesh(root, ChestKey(trim), [&](MeshBuilder& m) { ChestBox(m, colors); });
    SceneObject& lid = root.AddChild("Lid", Hinge);
    AddMesh(lid, ChestKey(trim) + "/lid", [&](MeshBuilder& m) { ChestLid(m, trim, colors); });
    return lid;
}

SpritePtr ChestPicture(ChestTrim trim) {
    // The trim is captured by value because the picture is painted later, when first drawn. The
    // yaw of -25 replaces the default 205 since a chest's lock faces -z.
    return ModelPicture(ChestKey(trim), [trim](SceneObject& root) { BuildChest(root, trim); },
                        {.angles = {18, -25, 0}});
}

} // namespace bw
