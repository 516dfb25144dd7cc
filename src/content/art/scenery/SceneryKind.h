#pragma once

#include "content/art/MeshBuilder.h"
#include "content/art/scenery/Scenery.h"
#include "engine/math/Rng.h"

#include <span>
#include <string_view>

namespace bw {

struct SceneryColors {
    Color ground;
    Color beach;
    Color rock;
    Color leaf;
    Color wall;
    Color roof;
    Color water;
};

/// What a kind's recipe knows of the piece it is shaping.
struct SceneryPiece {
    Vec3 size;
    std::optional<Color> color;
    SceneryTheme theme;
    SceneryColors colors;
    Rng rng;

    Color Main(Color usual) const { return color.value_or(usual); }
    /// A little lighter or darker, so that copies do not look stamped.
    Color Varied(Color base, float amount = 0.1f) {
        const float shift = rng.Range(-amount, amount);
        return shift < 0 ? Palette::Darker(base, -shift) : Lerp(base, Palette::Cream, shift);
    }
    bool IsSnowy() const { return theme == SceneryTheme::Snow; }
    int Seed() { return rng.Range(0, 1000); }
};

/// Pieces of one group are merged, and share how they are drawn.
enum class SceneryGroup { Water, Land, Backdrop, Sky, Prop };

struct SceneryKind {
    enum class Sizing {
        /// Shaped at its usual size and then stretched.
        Stretched,
        /// Lays itself out for the piece's size: a longer fence has more posts.
        Fitted,
        /// Fitted, and hangs below its origin, which is on the surface.
        Floor,
    };

    std::string_view name;
    void (*shape)(MeshBuilder& m, SceneryPiece& p);
    Vec3 size;
    Sizing sizing = Sizing::Stretched;
    SceneryGroup group = SceneryGroup::Prop;
    /// The share of its width and depth that a solid piece blocks.
    float footprint = 1;
};

std::span<const SceneryKind> NatureKinds();
std::span<const SceneryKind> BuildingKinds();
std::span<const SceneryKind> PropKinds();
std::span<const SceneryKind> DressingKinds();

/// How many things of about `spacing` fit in `length`; at least one.
inline int CountAlong(float length, float spacing) {
    return std::max(1, static_cast<int>(std::lround(length / spacing)));
}

/// Adds the shapes at the middle of each of the equal stretches, about `spacing` long, that `span` divides into.
inline void Spread(MeshBuilder& m, Vec3 span, float spacing, const MeshBuilder::Shapes& shapes) {
    const int count = CountAlong(glm::length(span), spacing);
    const Vec3 step = span / static_cast<float>(count);
    m.At((step - span) / 2.0f, [&] { m.Row(count, step, shapes); });
}

} // namespace bw
