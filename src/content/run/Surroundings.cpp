/*
 * Builds what surrounds a run: the track with its ground collider, the islands and craft beside
 * it, and the sea. The track repeats one span model, stretched slightly to fit. Islands are
 * scattered at random, but from a seed made of the stretch's ends, so a level looks the same each
 * time. Meshes are cached by name and shared between objects.
 */
#include "content/run/Surroundings.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "core/Layers.h"
#include "engine/math/Rng.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

namespace bw {
namespace {

using namespace Palette;

constexpr float SpanLength = 20;
constexpr float DeckThickness = 1.2F;
constexpr float KerbWidth = 0.7F;
constexpr Color DeckLight = Color::Hex(0xFAFCFF);
constexpr Color DeckShade = Color::Hex(0xE6EBFA);

constexpr int IslandVariants = 6;
constexpr float NearIslandGap = 27;
constexpr float FarIslandGap = 55;
constexpr float CraftGap = 95;

// Runs from z 0 to 20 with the deck's top at y 0, so AddTrack can place a span by its start and
// stretch it from there. The deck is light up to 10 and shaded beyond.
void TrackSpan(MeshBuilder& m) {
    constexpr float Half = SpanLength / 2;
    constexpr float Quarter = SpanLength / 4;
    m.Paint(DeckLight).Box({0, -DeckThickness / 2, Quarter}, {TrackWidth, DeckThickness, Half});
    m.Paint(DeckShade).Box({0, -DeckThickness / 2, 3 * Quarter}, {TrackWidth, DeckThickness, Half});
    m.MirrorX([&] {
        const float x = TrackHalfWidth + KerbWidth / 2;
        // One blue and one white block of 5 each, repeated 10 further on, fill the span. The kerb
        // reaches from -1.25 to 0.45, so it stands above the deck and hides its side.
        m.Row(2, {0, 0, Half}, [&] {
            m.Paint(Blue).Box({x, -0.4F, Quarter / 2}, {KerbWidth, 1.7F, Quarter});
            m.Paint(White).Box({x, -0.4F, 1.5F * Quarter}, {KerbWidth, 1.7F, Quarter});
        });
        // The pillar's top, at -2.6 + 1.4 = -1.2, meets the underside of the deck.
        m.Paint(Concrete).Box({x - 0.6F, -2.6F, Half}, {2.6F, 2.8F, 2.6F});
    });
}

/// What grows or stands on a theme's islands, besides its trees.
struct IslandLife {
    std::array<const char*, 2> landmarks;
    const char* undergrowth;
};

IslandLife LifeOf(SceneryTheme theme) {
    switch (theme) {
    case SceneryTheme::Desert:
        return {{"ruin", "tent"}, "cactus"};
    case SceneryTheme::Snow:
        return {{"house", "watchtower"}, "rock"};
    case SceneryTheme::Town:
        return {{"house", "silo"}, "bush"};
    case SceneryTheme::Harbour:
        return {{"lighthouse", "container"}, "crate"};
    case SceneryTheme::Meadow:
        // Leaves the switch for the return below, which also covers a value outside the enum.
        // Without a default case, compilers can warn when a new theme is not handled.
        break;
    }
    return {{"windmill", "house"}, "bush"};
}

/// The first variants are wooded, the last two built on.
void Island(MeshBuilder& m, SceneryTheme theme, int variant) {
    constexpr Vec3 Size{19, 2.2F, 16};
    constexpr float Top = 1.7F;
    const IslandLife life = LifeOf(theme);
    // Paved ground suits a town's streets, but not its islands.
    const bool isPaved = theme == SceneryTheme::Town || theme == SceneryTheme::Harbour;
    AddSceneryShapes(m, {.kind = "island", .size = Size, .seed = variant}, isPaved ? SceneryTheme::Meadow : theme);

    // Seeded by the variant, so rebuilding a mesh does not reshuffle its plants.
    Rng rng(static_cast<std::uint64_t>(variant) + 7);
    // Places a thing by angle and distance from the island's middle and turns it by the same
    // angle: 90 degrees and a reach of 4.8 give {4.8, 1.7, 0}.
    const auto plant = [&](const char* kind, float degrees, float reach, float scale) {
        const Vec3 at = Euler(0, degrees, 0) * Vec3(0, Top, reach);
        AddSceneryShapes(m, {.kind = kind, .at = at, .yaw = degrees, .scale = scale, .seed = rng.Range(0, 99)}, theme);
    };
    // Variants 0 to 3 come out negative and get no landmark; 4 and 5 become indices 0 and 1. A
    // variant of 6 would make at() throw.
    const int landmark = variant - (IslandVariants - 2);
    if (landmark >= 0) {
        plant(life.landmarks.at(landmark), 20, 0.5F, 0.42F);
    }
    // Built-on islands get one tree, set further out to leave room for the landmark. Of the
    // others, even variants get two and odd ones three, at 100, 225 and 350 degrees.
    const int trees = landmark >= 0 ? 1 : 2 + variant % 2;
    for (int i = 0; i < trees; ++i) {
        plant("tree", 100 + 125 * static_cast<float>(i), landmark >= 0 ? 4.8F : rng.Range(2.2F, 3.4F),
              rng.Range(0.45F, 0.62F));
    }
    plant(life.undergrowth, 285, 4.6F, 0.45F);
    plant("rock", 40, 5.2F, 0.3F);
}

// The y of `at` is the world's z; the height is always SeaLevel.
MeshRenderer& AddAfloat(SceneObject& parent, MeshPtr mesh, Vec2 at, float yaw, float scale) {
    auto& renderer = parent.AddChild("Island", {at.x, SeaLevel, at.y}, {0, yaw, 0}).Add<MeshRenderer>(std::move(mesh));
    renderer.transform.SetLocalScale(scale);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return renderer;
}

MeshPtr IslandMesh(SceneryTheme theme, int variant) {
    // Both theme and variant shape the mesh, so both belong in the key; otherwise one island would
    // be served in place of another.
    return CachedMesh(fmt::format("run/island/{}/{}", static_cast<int>(theme), variant),
                      [=](MeshBuilder& m) { Island(m, theme, variant); });
}

MeshPtr CraftMesh(const std::string& kind) {
    return CachedMesh("run/" + kind, [&](MeshBuilder& m) { AddSceneryShapes(m, {.kind = kind}); });
}

} // namespace

SceneObject& AddTrack(SceneObject& parent, float fromZ, float toZ) {
    SceneObject& track = parent.AddChild("Track", {0, 0, fromZ});
    const float length = toZ - fromZ;
    // Rounds to whole spans and shares out the remainder: a length of 803 gives 40 spans of
    // 20.075. At least one is kept, since a length under 10 would round to none and the next line
    // would divide by zero.
    const int spans = std::max(1, static_cast<int>(std::lround(length / SpanLength)));
    const float spanLength = length / static_cast<float>(spans);
    for (int i = 0; i < spans; ++i) {
        SceneObject& span = AddModel(track, "run/track", TrackSpan, {0, 0, static_cast<float>(i) * spanLength});
        span.transform.SetLocalScale({1, 1, spanLength / SpanLength});
    }

    // Larger than what shows, so that no column drops off an edge or an end.
    constexpr float Margin = 12;
    // The box's top is level with the deck at y 0. Margin is split between opposite sides, 6 on
    // each.
    SceneObject& ground = track.AddChild("Ground", {0, -DeckThickness / 2, length / 2});
    ground.SetLayer(Layers::Ground);
    ground.Add<BoxCollider>(Vec3(TrackWidth + Margin, DeckThickness, length + Margin));
    return track;
}

SceneObject& AddIslands(SceneObject& parent, SceneryTheme theme, float fromZ, float toZ) {
    SceneObject& islands = parent.AddChild("Islands");
    // The absolute value matters because converting a negative float to an unsigned integer is
    // undefined. From 10 to 800 the seed is 24810.
    Rng rng(static_cast<std::uint64_t>(std::abs(toZ * 31 + fromZ)));
    const auto line = [&](float gap, const std::function<void(float side, float z)>& add) {
        for (const float side : {-1.0F, 1.0F}) {
            // Starts at a random point within the first gap, then steps by 0.8 to 1.25 gaps, so
            // the two sides do not line up. All three lines draw from one generator, so an extra
            // draw changes everything placed after it.
            for (float z = fromZ + gap * rng.Value(); z < toZ; z += gap * rng.Range(0.8F, 1.25F)) {
                add(side, z);
            }
        }
    };
    const auto addIsland = [&](Vec2 at, float scale) {
        const MeshPtr mesh = IslandMesh(theme, rng.Range(0, IslandVariants));
        AddAfloat(islands, mesh, at, rng.Range(-70.0F, 70.0F), scale);
    };
    line(NearIslandGap, [&](float side, float z) {
        const float scale = rng.Range(0.8F, 1.1F);
        // An island of 19 by 16 measures about 12.4 from its middle to a corner, so 13 times its
        // scale keeps it off the track however it is turned.
        addIsland({side * (TrackHalfWidth + 13 * scale + rng.Range(0.5F, 5.0F)), z}, scale);
    });
    line(FarIslandGap, [&](float side, float z) {
        const float x = side * rng.Range(62.0F, 85.0F);
        addIsland({x, z}, rng.Range(1.2F, 1.7F));
    });
    line(CraftGap, [&](float side, float z) {
        const MeshPtr mesh = CraftMesh(rng.Value() < 0.7F ? "boat" : "buoy");
        AddAfloat(islands, mesh, {side * 42, z}, rng.Range(-50.0F, 50.0F), 0.55F);
    });
    return islands;
}

SceneObject& AddSea(SceneObject& parent, SceneryTheme theme) {
    // Centred on z 1000 and 6000 long, the water covers z from -2000 to 4000, which a longer track
    // would outrun.
    return AddScenery(parent, theme, {{.kind = "water", .at = {0, SeaLevel, 1000}, .size = Vec3(4000, 1, 6000)}});
}

} // namespace bw
