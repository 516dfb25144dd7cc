/*
 * Draws gun barrels and muzzle pieces and lists them in one table of names and functions. Each
 * function reads the gun's measures and finish from the Gunsmith and adds shapes with its brushes;
 * scopes opened on the builder, such as Row, Around and MirrorX, place what those brushes draw
 * inside them. Muzzle pieces are set against the barrel's end, Along(1), and write their reach
 * past it to nose. Barrels with a bulky body write its half-width to girth. Rotary alone also
 * draws into the spinning mesh.
 */
#include "content/art/guns/Gunsmith.h"

namespace bw {

namespace {

using Axis::X, Axis::Y, Axis::Z;

/// One barrel in the builder's colour, with its dark bore.
void Bored(const Gunsmith& g, MeshBuilder& m, Vec3 offset, float radius) {
    // The tube begins 0.2 behind the barrel's start, so it overlaps what stands there. The dark
    // disc is centred on the tube's end, so half of its 0.02 thickness stands in front and isn't
    // hidden in the end face.
    m.At(offset, [&] {
        m.Tube(g.Along(0) - Vec3(0, 0, 0.2f), g.Along(1), radius);
        m.Paint(Palette::Ink).Disc(g.Along(1), Z, radius * 0.65f, 0.02f);
    });
}

/// The opening of a muzzle piece that reaches `length` past the barrel.
void Mouth(Gunsmith& g, float length, float radius) {
    g.nose = length;
    g.fixed.Paint(Palette::Ink).Disc(g.Along(1) + Vec3(0, 0, length), Z, radius, 0.02f);
}

void Plain(Gunsmith& g, MeshBuilder&) {
    Bored(g, g.Metal(), {}, g.bore);
}

void Hooped(Gunsmith& g, MeshBuilder& m) {
    Bored(g, g.Metal(), {}, g.bore);
    // Row steps on from where the first ring is drawn, so the hoops stand at 0.28, 0.6 and 0.92 of
    // the barrel.
    m.Row(3, {0, 0, g.barrel * 0.32f}, [&] { g.Trim().Disc(g.Along(0.28f), Z, g.bore + 0.08f, 0.18f, 0.04f); });
}

void Octagon(Gunsmith& g, MeshBuilder& m) {
    // This At moves nothing. It is a scope that keeps Flat and Sides(8) to the barrel, apart from
    // the ring that follows.
    m.At({}, [&] { Bored(g, g.Metal().Flat().Sides(8), {}, g.bore + 0.02f); });
    g.Trim().Disc(g.Along(0.94f), Z, g.bore + 0.06f, 0.14f);
}

void Twin(Gunsmith& g, MeshBuilder& m) {
    // The centres are 1.9 bores apart, less than two radii, so the barrels merge slightly and
    // leave no gap. Together they are 3.9 bores wide, which the 4.1 of the clamps just encloses.
    m.MirrorX([&] { Bored(g, g.Metal(), {g.bore * 0.95f, 0, 0}, g.bore); });
    g.Trim()
        .Box(g.Along(0.8f), {g.bore * 4.1f, g.bore * 2.2f, 0.18f}, 0.08f)
        .Box(g.Along(0.5f, g.bore * 0.7f), {0.12f, 0.12f, g.barrel});
    g.Metal().Box(g.Along(0), {g.bore * 4.1f, g.bore * 2.3f, 0.4f}, 0.1f);
}

void Stacked(Gunsmith& g, MeshBuilder& m) {
    Bored(g, g.Metal(), {0, 0.1f, 0}, g.bore);
    // No brush is picked here: the lower barrel is drawn with the one the builder holds after the
    // upper. The clamps below are centred halfway between the two, 0.95 bores under the upper one.
    Bored(g, m, {0, 0.1f - g.bore * 1.9f, 0}, g.bore);
    m.Row(2, {0, 0, g.barrel * 0.7f}, [&] {
        g.Trim().Box(g.Along(0.1f, 0.1f - g.bore * 0.95f), {g.bore * 2.3f, g.bore * 4.2f, 0.2f}, 0.1f);
    });
}

void Cluster(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore * 2.2f;
    // Three barrels 1.15 bores from the axis are 1.99 bores apart, so they just touch. They reach
    // out to 2.15 bores, within the girth of 2.2.
    m.Around(3, Z, [&] { Bored(g, g.Metal(), {0, g.bore * 1.15f, 0}, g.bore); });
    m.Row(2, {0, 0, g.barrel * 0.7f}, [&] { g.Trim().Disc(g.Along(0.05f), Z, g.girth + 0.05f, 0.22f, 0.04f); });
}

void Fan(Gunsmith& g, MeshBuilder& m) {
    for (const float yaw : {-20.0f, 0.0f, 20.0f}) {
        // The barrels spread from a point 0.6 behind the front, so each is 0.6 longer to make up
        // for it. The yaws of -20 and 20 also give pitches of -7 and 7, which puts the three
        // muzzles on a slant, not a level line.
        m.At({0, 0, g.front - 0.6f}, {yaw * 0.35f, yaw, 0}, [&] {
            g.Metal().Tube({}, {0, 0, g.barrel + 0.6f}, g.bore);
            g.Trim().Disc({0, 0, g.barrel + 0.52f}, Z, g.bore + 0.07f, 0.2f, 0.04f);
            g.Dark().Disc({0, 0, g.barrel + 0.62f}, Z, g.bore * 0.7f, 0.02f);
        });
    }
}

void Rotary(Gunsmith& g, MeshBuilder&) {
    g.girth = g.bore * 3.3f;
    MeshBuilder& drum = g.spinning;
    // The barrels and their two discs go into the spinning mesh, so their colours are set on the
    // drum itself and not through the gun's brushes. At 2.1 bores from the axis, six barrels stand
    // 2.1 apart and nearly touch; they reach 3.1, inside the discs' 3.3.
    drum.Around(6, Z, [&] { Bored(g, drum.Sides(6).Metal(g.finish.metal), {0, g.bore * 2.1f, 0}, g.bore); });
    drum.Sides(12)
        .Metal(g.finish.trim)
        .Disc(g.Along(0.85f), Z, g.girth, 0.22f, 0.04f)
        .Disc(g.Along(0.5f), Z, g.girth, 0.12f);
    g.Furniture().Disc(g.Along(0.06f), Z, g.girth + 0.05f, 0.6f, 0.1f);
}

void Jacket(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore + 0.22f;
    Bored(g, g.Metal(), {}, g.bore);
    // The sleeve covers the barrel from -0.01 to 0.77 of its length and leaves the muzzle end
    // bare.
    g.Furniture().Disc(g.Along(0.38f), Z, g.girth, g.barrel * 0.78f, 0.08f);
    m.Row(3, {0, 0, g.barrel * 0.3f}, [&] { g.Trim().Disc(g.Along(0.08f), Z, g.girth + 0.04f, 0.12f); });
}

void Finned(Gunsmith& g, MeshBuilder& m) {
    Bored(g, g.Metal(), {}, g.bore);
    m.Row(6, {0, 0, g.barrel * 0.11f}, [&] { g.Trim().Disc(g.Along(0.08f), Z, g.bore + 0.13f, 0.09f); });
}

void Vented(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore + 0.13f;
    Bored(g, g.Metal(), {}, g.bore);
    g.Trim().Disc(g.Along(0.38f), Z, g.girth, g.barrel * 0.8f, 0.04f);
    m.Row(4, {0, 0, g.barrel * 0.18f}, [&] {
        // Each dark disc is as long as the sleeve is wide and passes right through it, so one disc
        // shows as two holes on opposite sides. Four rows of two discs make sixteen holes.
        g.Dark().Sides(8).Disc(g.Along(0.12f), X, 0.1f, g.girth * 2).Disc(g.Along(0.12f), Y, 0.1f, g.girth * 2);
    });
}

void Shroud(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore + 0.15f;
    Bored(g, g.Metal(), {}, g.bore);
    g.Furniture().Box(g.Along(0.32f, -0.02f), {g.girth * 2, g.girth * 2.1f, g.barrel * 0.72f}, 0.12f);
    m.Row(3, {0, 0, g.barrel * 0.2f}, [&] {
        // The extra 0.02 of width lets the slots stand 0.01 out of the shroud on either side; at
        // equal width the faces would coincide.
        g.Dark().Box(g.Along(0.13f), {g.girth * 2 + 0.02f, 0.14f, g.barrel * 0.12f});
    });
    g.Trim().Box(g.Along(0.32f, g.girth), {0.24f, 0.1f, g.barrel * 0.66f});
}

void Slab(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore + 0.18f;
    // Outline pairs are forward and up. The last 0.35 of the underside slopes up toward the
    // muzzle. There is no dark bore: a glowing disc takes its place.
    g.Metal().Extrude(
        g.Along(0), X,
        {{-0.2f, g.girth}, {g.barrel, g.girth}, {g.barrel, -0.2f}, {g.barrel - 0.35f, -0.48f}, {-0.2f, -0.48f}},
        g.girth * 1.6f, 0.08f);
    g.Light()
        .Box(g.Along(0.45f, 0.04f), {g.girth * 1.6f + 0.03f, 0.1f, g.barrel * 0.7f})
        .Disc(g.Along(1), Z, g.bore * 0.8f, 0.04f);
    m.Row(4, {0, 0, g.barrel * 0.2f}, [&] { g.Trim().Box(g.Along(0.2f, g.girth), {g.girth * 1.3f, 0.1f, 0.16f}); });
}

void Coil(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore + 0.2f;
    g.Light().Tube(g.Along(-0.1f), g.Along(1), g.bore);
    // Each ring's inside touches the core and its outside reaches bore + 0.2, the girth.
    m.Row(5, {0, 0, g.barrel * 0.17f}, [&] { g.Trim().Torus(g.Along(0.1f), Z, g.bore + 0.1f, 0.1f); });
    g.Metal().Disc(g.Along(0.94f), Z, g.girth, 0.22f, 0.06f);
}

void Prongs(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore + 0.3f;
    // The core thins toward the front and stops at 0.85 of the barrel, so the prongs, which run
    // its full length, reach past it.
    g.Light().Tube(g.Along(-0.1f), g.Along(0.85f), g.bore * 0.7f, g.bore * 0.4f);
    m.Around(2, Z, [&] {
        g.Furniture().Extrude(g.Along(0, g.bore), X,
                              {{-0.3f, 0}, {g.barrel, 0}, {g.barrel - 0.45f, 0.26f}, {-0.3f, 0.32f}}, 0.5f, 0.06f);
        g.Light().Box(g.Along(0.35f, g.bore + 0.28f), {0.14f, 0.06f, g.barrel * 0.6f});
    });
    m.Row(2, {0, 0, g.barrel * 0.4f}, [&] { g.Trim().Box(g.Along(0.1f), {0.6f, g.girth * 1.9f, 0.2f}, 0.06f); });
}

void Discs(Gunsmith& g, MeshBuilder&) {
    g.Metal().Tube(g.Along(-0.1f), g.Along(1), g.bore, g.bore * 0.6f);
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        g.Trim().Disc(g.Along(0.2f + step * 0.26f), Z, 0.62f - step * 0.12f, 0.13f, 0.04f);
        // The glowing disc is narrower but thicker than the one around it, 0.24 against 0.13, so
        // it shows on both faces.
        g.Light().Disc(g.Along(0.2f + step * 0.26f), Z, 0.4f - step * 0.06f, 0.24f, 0.04f);
    }
}

void Vial(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore + 0.22f;
    g.Light().Tube(g.Along(0), g.Along(0.8f), g.bore + 0.1f);
    m.Around(4, Z, [&] {
        g.Metal().Beam(g.Along(0, g.bore * 0.9f, g.bore * 0.9f), g.Along(0.8f, g.bore * 0.9f, g.bore * 0.9f),
                       {0.16f, 0.16f});
    });
    // The collar starts at 0.75 of the barrel and tapers over the remaining quarter, so it meets
    // the muzzle at exactly the bore. The barrel has to be longer than 0.8, or the taper would not
    // run forward from 0.2.
    g.Trim()
        .Disc(g.Along(0.04f), Z, g.girth, 0.26f, 0.05f)
        .Lathe(g.Along(0.75f), Z, {{g.girth, 0}, {g.girth, 0.2f}, {g.bore, g.barrel * 0.25f}});
}

void Pod(Gunsmith& g, MeshBuilder& m) {
    g.girth = g.bore * 2.5f;
    // The box is 1.1 barrels long about 0.45, so its front face is at the barrel's end, where the
    // four rocket tips start. Each tip reaches 2.1 bores sideways, inside the box's half-width of
    // 2.5.
    g.Furniture().Box(g.Along(0.45f, 0.1f), {g.girth * 2, g.girth * 2, g.barrel * 1.1f}, 0.14f);
    m.Row(2, {0, 0, g.barrel * 0.8f}, [&] {
        g.Metal().Box(g.Along(0.12f, 0.1f), {g.girth * 2.12f, g.girth * 2.12f, 0.24f}, 0.1f);
    });
    m.At(g.Along(1, 0.1f), [&] {
        m.Around(4, Z, [&] {
            g.Light().Lathe({g.bore * 1.1f, g.bore * 1.1f, 0}, Z, {{g.bore, 0}, {g.bore * 0.8f, 0.3f}, {0, 0.6f}});
        });
    });
    g.nose = 0.6f;
}

void Bell(Gunsmith& g, MeshBuilder&) {
    g.Trim().Lathe(g.Along(1), Z,
                   {{g.bore + 0.02f, -0.5f}, {g.bore + 0.1f, -0.1f}, {g.bore + 0.34f, 0.3f}, {g.bore + 0.34f, 0.4f}});
    // The opening is 0.08 narrower than the bell's lip, which leaves a rim around it.
    Mouth(g, 0.4f, g.bore + 0.26f);
}

void Crown(Gunsmith& g, MeshBuilder&) {
    g.Trim().Disc(g.Along(1), Z, g.bore + 0.16f, 0.36f, 0.09f);
    Mouth(g, 0.18f, g.bore * 0.85f);
}

void Brake(Gunsmith& g, MeshBuilder& m) {
    // The block is centred 0.2 past the barrel's end and is 0.66 long, so it ends at 0.2 + 0.33 =
    // 0.53, the length given to Mouth. Change them together.
    g.Trim().Box(g.Along(1) + Vec3(0, 0, 0.2f), {g.bore * 2 + 0.4f, g.bore * 2 + 0.14f, 0.66f}, 0.09f);
    m.Row(2, {0, 0, 0.26f}, [&] {
        g.Dark().Box(g.Along(1) + Vec3(0, 0, 0.07f), {g.bore * 2 + 0.42f, g.bore * 1.4f, 0.13f});
    });
    Mouth(g, 0.53f, g.bore * 0.7f);
}

void Silencer(Gunsmith& g, MeshBuilder&) {
    g.Dark().Disc(g.Along(1) + Vec3(0, 0, 0.4f), Z, g.bore + 0.13f, 1.1f, 0.07f);
    g.Trim().Disc(g.Along(1) + Vec3(0, 0, 0.7f), Z, g.bore + 0.15f, 0.12f);
    // The tube's centre at 0.4 plus half its length of 1.1.
    g.nose = 0.95f;
}

void Cone(Gunsmith& g, MeshBuilder&) {
    g.Metal().Lathe(g.Along(1), Z, {{g.bore, -0.1f}, {g.bore + 0.16f, 0.45f}});
    Mouth(g, 0.45f, g.bore + 0.1f);
}

void Dragon(Gunsmith& g, MeshBuilder& m) {
    // The head is modelled for a bore of 0.28 and scaled to fit others: a bore of 0.35 enlarges it
    // 1.25 times.
    m.At(g.Along(1), {}, Vec3(g.bore / 0.28f), [&] {
        g.Trim().Extrude({}, X,
                         {{-0.55f, -0.35f},
                          {-0.55f, 0.4f},
                          {-0.1f, 0.55f},
                          {0.25f, 0.38f},
                          {0.8f, 0.42f},
                          {0.8f, 0.16f},
                          {0.05f, -0.02f},
                          {0.65f, -0.3f},
                          {0.6f, -0.48f}},
                         0.72f, 0.09f);
        m.MirrorX([&] {
            g.Light().Ball({0.32f, 0.28f, -0.05f}, 0.12f);
            m.Paint(Palette::Cream)
                .Sides(5)
                .Tube({0.2f, 0.4f, -0.3f}, {0.4f, 0.9f, -0.85f}, 0.13f, 0)
                .Tube({0.2f, 0.2f, 0.62f}, {0.2f, -0.1f, 0.62f}, 0.09f, 0);
        });
    });
    g.nose = 0.7f;
}

void Claws(Gunsmith& g, MeshBuilder& m) {
    m.At(g.Along(1), [&] {
        m.Around(3, Z, [&] {
            // Pairs are forward and outward: the hook rises to 0.62 from the axis, then its tip
            // bends in to 0.22.
            g.Trim().Extrude({}, X,
                             {{-0.4f, 0.1f},
                              {-0.15f, 0.62f},
                              {0.4f, 0.62f},
                              {0.85f, 0.22f},
                              {0.3f, 0.4f},
                              {0.05f, 0.36f},
                              {-0.05f, 0.1f}},
                             0.2f, 0.04f);
        });
        g.Light().Ball({0, 0, 0.25f}, 0.24f);
    });
    g.nose = 0.7f;
}

void Dish(Gunsmith& g, MeshBuilder&) {
    // The outline runs out to the lip at 0.8 and back to the axis, and that return forms the
    // hollow front of the dish.
    g.Furniture().Lathe(g.Along(1), Z, {{g.bore, -0.3f}, {0.55f, -0.1f}, {0.8f, 0.25f}, {0.72f, 0.25f}, {0, 0}});
    g.Trim()
        .Torus(g.Along(1) + Vec3(0, 0, 0.25f), Z, 0.77f, 0.07f)
        .Tube(g.Along(1), g.Along(1) + Vec3(0, 0, 0.7f), 0.1f, 0.05f);
    g.Light().Ball(g.Along(1) + Vec3(0, 0, 0.7f), 0.17f);
    g.nose = 0.85f;
}

void Emitter(Gunsmith& g, MeshBuilder&) {
    g.Light().Ball(g.Along(1) + Vec3(0, 0, 0.15f), g.bore + 0.1f);
    // The ball's centre at 0.15 plus its radius of bore + 0.1.
    g.nose = g.bore + 0.25f;
}

void Crystal(Gunsmith& g, MeshBuilder& m) {
    m.At(g.Along(1), [&] {
        g.Trim().Lathe({}, Z, {{g.bore, -0.25f}, {0.42f, 0.1f}});
        m.Metal(g.finish.light).Flat().Sides(6).Lathe({}, Z, {{0.25f, 0}, {0.42f, 0.4f}, {0, 1.1f}});
    });
    g.nose = 1.1f;
}

void Warhead(Gunsmith& g, MeshBuilder& m) {
    m.Metal(g.finish.light, 0.3f)
        .Lathe(
            g.Along(1), Z,
            {{g.bore * 0.8f, 0}, {g.bore + 0.22f, 0.35f}, {g.bore + 0.22f, 0.6f}, {g.bore * 0.7f, 1.05f}, {0, 1.3f}});
    g.Trim().Disc(g.Along(1) + Vec3(0, 0, 0.48f), Z, g.bore + 0.24f, 0.14f);
    g.nose = 1.3f;
}

void Harpoon(Gunsmith& g, MeshBuilder& m) {
    g.Blade().Tube(g.Along(1), g.Along(1) + Vec3(0, 0, 0.7f), 0.09f);
    // Four flat blades share the tip at 1.25 on the axis. Their outer corners, at 0.25, lie behind
    // the inner ones at 0.55, which makes the barbs sweep back.
    m.Around(4, Z, [&] { m.Extrude(g.Along(1), X, {{0.55f, 0}, {0.25f, 0.45f}, {1.25f, 0}}, 0.12f); });
    g.nose = 1.25f;
}

} // namespace

std::span<const GunPart> GunBarrelsAndMuzzles() {
    // Static, so the returned span stays valid after the call. Barrels come first, up to the pod,
    // and muzzle pieces follow from the bell on; nothing in an entry tells the two kinds apart.
    static constexpr GunPart Parts[] = {
        {"plain", Plain},     {"hooped", Hooped},     {"octagon", Octagon}, {"twin", Twin},       {"stacked", Stacked},
        {"cluster", Cluster}, {"fan", Fan},           {"rotary", Rotary},   {"jacket", Jacket},   {"finned", Finned},
        {"vented", Vented},   {"shroud", Shroud},     {"slab", Slab},       {"coil", Coil},       {"prongs", Prongs},
        {"discs", Discs},     {"vial", Vial},         {"pod", Pod},         {"bell", Bell},       {"crown", Crown},
        {"brake", Brake},     {"silencer", Silencer}, {"cone", Cone},       {"dragon", Dragon},   {"claws", Claws},
        {"dish", Dish},       {"emitter", Emitter},   {"crystal", Crystal}, {"warhead", Warhead}, {"harpoon", Harpoon}};
    return Parts;
}

} // namespace bw
