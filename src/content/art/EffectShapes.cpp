/*
 * Paints the particle sprites from formulas and builds the meshes with `MeshBuilder`, each under
 * its own cache name. A sprite function hands `Shaded` a formula that gives the colour at a point
 * in the square from -1 to 1. Shapes with an edge work out a depth, positive inside and negative
 * outside, which `Cover` turns into alpha.
 */
#include "content/art/EffectShapes.h"

#include "content/art/MeshBuilder.h"
#include "engine/scene/Cached.h"

namespace bw::EffectShapes {
namespace {

constexpr int SpriteSize = 128;
/// The width of an edge, in the sprite's own space from -1 to 1.
constexpr float EdgeWidth = 4.0F / SpriteSize;

SpritePtr Shaded(std::string_view name, Color (*shade)(Vec2 point)) {
    const auto paint = [shade] {
        Image image(SpriteSize, SpriteSize);
        for (int y = 0; y < SpriteSize; ++y) {
            for (int x = 0; x < SpriteSize; ++x) {
                // Samples the middle of each pixel, with y flipped so that row 0 is the top: x = 0
                // gives -0.992 and x = 127 gives 0.992.
                image.At(x, y) = Pixel::From(shade((Vec2(x, SpriteSize - 1 - y) + 0.5F) * (2.0F / SpriteSize) - 1.0F));
            }
        }
        return image;
    };
    return Cached(name, [&] { return Sprite::Painted(SpriteSize, SpriteSize, paint); });
}

/// How much of a pixel is covered at this depth inside a shape.
float Cover(float depth) {
    // The edge is 0.03125 wide, two pixels, so a depth of 0.0156 is half covered.
    return Clamp01(depth / EdgeWidth);
}

Color White(float alpha) {
    return Palette::White.WithAlpha(alpha);
}

/// The angle from the nearest of `count` evenly spread spokes, one of which points up.
float AngleFromSpoke(Vec2 point, int count) {
    // The added full turn makes the angle positive and is a whole number of periods, so it moves
    // no spoke.
    return PingPong(std::atan2(point.x, point.y) + 2 * Pi, Pi / static_cast<float>(count));
}

float DepthInStar(Vec2 point, int points, float innerRadius) {
    const auto onCircle = [](float angle, float radius) { return Vec2(std::sin(angle), std::cos(angle)) * radius; };
    const Vec2 tip(0, 1);
    const Vec2 edge = Normalized(onCircle(Pi / static_cast<float>(points), innerRadius) - tip);
    // Folds the point into half a spoke, then measures its distance from the line between tip and
    // notch. With 5 points and an inner radius of 0.52 the centre is 0.47 deep.
    return glm::dot(onCircle(AngleFromSpoke(point, points), glm::length(point)) - tip, Vec2(edge.y, -edge.x));
}

MeshPtr Blob(float glow) {
    Mesh mesh = MeshBuilder().Paint(Palette::White).Icosphere({}, Vec3(0.5F), 1, 0.08F).Build();
    // Set after building, because `Paint` leaves the glow at 0.
    for (Vertex& vertex : mesh.vertices) {
        vertex.glow = glow;
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace

SpritePtr Dot() {
    return Shaded("effect/dot", [](Vec2 p) { return White(Cover(1 - glm::length(p))); });
}

SpritePtr Halo() {
    return Shaded("effect/halo", [](Vec2 p) { return White(1 - glm::smoothstep(0.0F, 1.0F, glm::length(p))); });
}

SpritePtr Ring() {
    // A band from 0.86 to 1, deepest at 0.93.
    return Shaded("effect/ring", [](Vec2 p) { return White(Cover(0.07F - std::abs(glm::length(p) - 0.93F))); });
}

SpritePtr Glint() {
    return Shaded("effect/glint", [](Vec2 p) {
        constexpr float Pinch = 0.58F;
        // A power below 1 bends the sides inwards: the tips reach 1 on the axes, but the diagonal
        // ends near x = y = 0.3.
        return White(Cover(1 - std::pow(std::abs(p.x), Pinch) - std::pow(std::abs(p.y), Pinch)));
    });
}

SpritePtr Star() {
    return Shaded("effect/star", [](Vec2 p) { return White(Cover(DepthInStar(p, 5, 0.52F))); });
}

SpritePtr Bang() {
    return Shaded("effect/bang", [](Vec2 p) {
        // The negative factor turns the second star half round and shrinks its tips to 1 / 1.35 =
        // 0.74, so they show between the first star's.
        return White(Cover(std::max(DepthInStar(p, 5, 0.3F), DepthInStar(p * -1.35F, 5, 0.4F))));
    });
}

SpritePtr Rays() {
    return Shaded("effect/rays", [](Vec2 p) {
        const float spoke = 1 - glm::smoothstep(0.11F, 0.19F, AngleFromSpoke(p, 10));
        return White(spoke * (1 - glm::smoothstep(0.25F, 1.0F, glm::length(p))));
    });
}

SpritePtr AlertMark() {
    return Shaded("effect/alert", [](Vec2 p) {
        // The bar's radius grows with y, from about 0.13 at its foot to 0.16 at its head.
        const float bar = 0.13F + 0.08F * p.y - glm::distance(p, Vec2(0, std::clamp(p.y, -0.02F, 0.42F)));
        const float dot = 0.15F - glm::distance(p, Vec2(0, -0.44F));
        const Color badge = Lerp(Palette::Ink, Palette::Red, Cover(0.86F - glm::length(p)));
        return Lerp(badge, Palette::White, Cover(std::max(bar, dot))).WithAlpha(Cover(1 - glm::length(p)));
    });
}

MeshPtr Puff() {
    return Cached("effect/puff", [] { return Blob(0.5F); });
}

MeshPtr Flame() {
    return Cached("effect/flame", [] { return Blob(0.8F); });
}

MeshPtr Brick() {
    return Cached("effect/brick", [] {
        return MeshBuilder().Metal(Palette::White, 0.3F).Box({}, {1, 0.55F, 0.7F}, 0.08F).Share();
    });
}

MeshPtr Shard() {
    return Cached("effect/shard", [] {
        const MeshBuilder::Outline sliver{{-0.35F, -0.3F}, {0.3F, -0.45F}, {0.05F, 0.6F}};
        return MeshBuilder().Metal(Palette::White, 1).Extrude({}, Axis::Z, sliver, 0.06F).Share();
    });
}

MeshPtr Casing() {
    return Cached("effect/casing",
                  [] { return MeshBuilder().Metal(Palette::White).Sides(6).Disc({}, Axis::Z, 0.2F, 1).Share(); });
}

} // namespace bw::EffectShapes
