#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <memory>
#include <string_view>

namespace bw {

class Texture;
struct Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class Shading {
    /// Sun, sky light, shadows and glint.
    Lit,
    /// The plain colour, still fogged.
    Unlit,
    /// Lit, with moving ripples laid out in world x and z. Two triangles make a sea.
    Water,
    /// Lit from the ground up to `fill`, and a pale blueprint above.
    Fill,
};

/// How a mesh's surface looks; `color` and `texture` multiply its vertex colours. Materials that differ only in
/// `color` and `emission` are drawn together, so those are free to vary.
///
///     renderer.material = Material::Transparent({0.3F, 0.6F, 1, 0.5F});
struct Material {
    Shading shading = Shading::Lit;
    Color color{1, 1, 1, 1};
    /// The colour that the lit surface is blended to, by its alpha: {1, 1, 1, 0.8F} is a white flash.
    Color emission{0, 0, 0, 0};
    std::shared_ptr<Texture> texture;
    /// Blended by alpha, back to front, after everything opaque. Casts no shadow.
    bool transparent = false;
    bool doubleSided = false;
    /// Off for things that belong to the sky, like clouds: neither fogged nor culled by the fog's distance.
    bool fog = true;
    /// Shading::Fill: the built share, 0 to 1, of the mesh's local heights `fillBounds` (lowest, highest).
    float fill = 0;
    Vec2 fillBounds{0, 1};

    static MaterialPtr Lit(const Color& color = {1, 1, 1, 1});
    static MaterialPtr Unlit(const Color& color = {1, 1, 1, 1});
    static MaterialPtr Transparent(const Color& color, Shading shading = Shading::Lit);
    static MaterialPtr Water(const Color& color);
    static MaterialPtr Fill();

    /// The fields by name: "_BaseColor" and "_Color" are both `color`, "_MainTex" is `texture`, "_Fill" is `fill` and
    /// "_Bounds" is `fillBounds`. Another name logs an error and changes nothing.
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
};

} // namespace bw
