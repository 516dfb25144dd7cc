/*
 * Paints three square textures from formulas, without image files. Tiling walks over the pixels,
 * asks a pattern for the colour at two angles and caches the result under the pattern's name, so a
 * new pattern needs a name of its own.
 */
#include "content/run/level_end/WeaponAtlases.h"

#include "content/art/Palette.h"
#include "engine/scene/Cached.h"

namespace bw::WeaponAtlases {
namespace {

using namespace Palette;

constexpr int Size = 128;

/// `pattern` takes the place on the tile as two angles, so that any whole multiple of them repeats without a seam.
TexturePtr Tiling(const std::string& name, Color (*pattern)(float along, float around)) {
    const auto paint = [pattern] {
        Image image(Size, Size);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // A full turn spans 128 pixels, so the pixel after the last would equal the first.
                const Vec2 angles = Vec2(x, y) * (2 * Pi / Size);
                image.At(x, y) = Pixel::From(pattern(angles.x, angles.y));
            }
        }
        return image;
    };
    return Cached("level_end/atlas/" + name,
                  [paint] { return Texture::Painted(Size, Size, paint, Texture::Wrap::Repeat); });
}

} // namespace

TexturePtr Frost() {
    return Tiling("frost", [](float along, float around) {
        // The sum runs from -2 to 2: peaks are blue, the rest above zero cyan, and the lower half
        // white.
        const float depth = std::sin(2 * along + 1.4F * std::sin(around)) + std::sin(2 * around + std::sin(3 * along));
        return depth > 0.9F ? Blue : depth > 0 ? Cyan : White;
    });
}

TexturePtr Tiger() {
    return Tiling("tiger", [](float along, float around) {
        const float stripe = std::sin(3 * along + 1.2F * std::sin(2 * around)) + 0.4F * std::sin(around + along);
        return stripe > 0.45F ? Ink : Lighter(Orange, 0.15F);
    });
}

TexturePtr Harlequin() {
    return Tiling("harlequin", [](float along, float around) {
        // The sign flips along both diagonals, which gives diamonds: a quarter turn along is pink,
        // a quarter turn around is lime.
        return std::sin(along + around) * std::sin(along - around) > 0 ? Lighter(Pink, 0.3F) : Lime;
    });
}

} // namespace bw::WeaponAtlases
