#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string_view>

/// Sprites rendered from models, so that a card always shows the thing itself. A picture is framed to fit, outlined
/// in ink, cached under its key and only rendered when first drawn.
///
///     SpritePtr icon = MeshPicture("crate", CrateMesh);
///     SpritePtr face = ModelPicture("sniper/face", BuildSniper, {.focus = Bounds{{-1, 3, -1}, {1, 5.4f, 1}}});
namespace bw {

struct Framing {
    /// The camera's Euler angles. The default looks at a model's front (+z) from a little above and aside.
    Vec3 angles{18, 205, 0};
    int width = 256;
    int height = 256;
    /// The ink line's width in pixels; 0 draws none.
    float outline = 6;
    /// The part of the model to fit, in its own space, for a portrait. What lies outside is cut off by the edges.
    std::optional<Bounds> focus = {};
};

SpritePtr MeshPicture(std::string_view key, std::function<MeshPtr()> mesh, const Framing& framing = {});
/// Of whatever meshes the builder shows. It is built switched off, so none of its components' hooks run.
SpritePtr ModelPicture(std::string_view key, Template<> model, const Framing& framing = {});

/// Renders at once; blank in a game that does not draw.
Image PaintMesh(const MeshPtr& mesh, const Framing& framing);
/// Everything a builder shows, as one mesh.
MeshPtr BakeModel(const Template<>& model);
/// Lays an ink line of this width around, and under, all that is not transparent.
void AddInkOutline(Image& image, float width);

} // namespace bw
