/*
 * Builds shared materials from presets and lets their fields be set by name. Each setter has
 * IsOneOf check the name before it assigns. Names are known per value type, so "_Fill" given to
 * SetColor is refused like an unknown name.
 */
#include "engine/render/Material.h"

#include "engine/Log.h"

namespace bw {
namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> known) {
    if (std::ranges::find(known, name) != known.end()) {
        return true;
    }
    Log::Error("a material has no property \"{}\" of that type", name);
    return false;
}

bool IsColor(std::string_view name) {
    return IsOneOf(name, {"_BaseColor", "_Color"});
}

} // namespace

MaterialPtr Material::Lit(const Color& color) {
    return std::make_shared<Material>(Material{.color = color});
}

MaterialPtr Material::Unlit(const Color& color) {
    return std::make_shared<Material>(Material{.shading = Shading::Unlit, .color = color});
}

MaterialPtr Material::Transparent(const Color& color, Shading shading) {
    return std::make_shared<Material>(Material{.shading = shading, .color = color, .transparent = true});
}

MaterialPtr Material::Water(const Color& color) {
    return std::make_shared<Material>(Material{.shading = Shading::Water, .color = color});
}

// Starts with nothing built and bounds of 0 to 1, so a mesh of other heights needs `fillBounds`
// set as well.
MaterialPtr Material::Fill() {
    return std::make_shared<Material>(Material{.shading = Shading::Fill});
}

void Material::SetColor(std::string_view name, const Color& value) {
    if (IsColor(name)) {
        color = value;
    }
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    if (IsOneOf(name, {"_MainTex"})) {
        texture = std::move(value);
    }
}

void Material::SetFloat(std::string_view name, float value) {
    if (IsOneOf(name, {"_Fill"})) {
        fill = value;
    }
}

// Only x and y count: (0, 3, 9, 9) sets the lowest height to 0 and the highest to 3.
void Material::SetVector(std::string_view name, const Vec4& value) {
    if (IsOneOf(name, {"_Bounds"})) {
        fillBounds = {value.x, value.y};
    }
}

} // namespace bw
