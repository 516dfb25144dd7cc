#pragma once

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"

#include <span>
#include <string_view>

namespace bw {

/// The four colours that every part of one gun is painted from.
struct GunFinish {
    Color furniture;
    Color metal;
    Color trim;
    Color light;
};

/// The bench on which one gun is put together. The bore runs along +z at y = 0 and the body starts at z = 0. The body
/// is fitted first and leaves its measures here, so that every other part sits on any body.
struct Gunsmith {
    /// The middle of the hand grip.
    static constexpr Vec3 Grip{0, -0.68f, 0.28f};

    MeshBuilder fixed;
    /// Barrels that turn about the bore.
    MeshBuilder spinning;
    GunFinish finish;

    float barrel = 1.8f;
    float bore = 0.2f;
    /// The body's faces.
    float front = 1.8f;
    float top = 0.4f;
    float bottom = -0.4f;
    float side = 0.32f;
    /// How far the barrel and its cladding reach from the bore.
    float girth = 0.2f;
    /// What a muzzle piece adds to the length.
    float nose = 0;

    float Tip() const { return front + barrel; }
    /// The point on the bore at a share of the barrel's length, moved up by `y` and right by `x`.
    Vec3 Along(float share, float y = 0, float x = 0) const { return {x, y, front + barrel * share}; }

    MeshBuilder& Furniture() { return fixed.Metal(finish.furniture, 0.15f); }
    MeshBuilder& Metal() { return fixed.Metal(finish.metal, 0.55f); }
    MeshBuilder& Trim() { return fixed.Metal(finish.trim, 0.8f); }
    MeshBuilder& Light() { return fixed.Glow(finish.light); }
    MeshBuilder& Dark() { return fixed.Paint(Lerp(Palette::Charcoal, Palette::Gunmetal, 0.6f)); }
    MeshBuilder& Blade() { return fixed.Metal(Palette::Silver); }
};

struct GunPart {
    std::string_view name;
    void (*fit)(Gunsmith& g, MeshBuilder& m);
};

std::span<const GunPart> GunBodies();
std::span<const GunPart> GunStocksAndGrips();
std::span<const GunPart> GunBarrelsAndMuzzles();
std::span<const GunPart> GunFittings();

} // namespace bw
