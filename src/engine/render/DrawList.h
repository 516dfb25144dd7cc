#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <array>
#include <optional>

namespace bw {

class Sprite;
class Transform;

struct QuadVertex {
    Vec3 position{0, 0, 0};
    /// (0, 0) is the bottom left of the sprite and (1, 1) its top right, wherever it was packed.
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};
};

/// Corners in order around the edge, either way round.
using Quad = std::array<QuadVertex, 4>;

/// How quads are filled. Only a change of atlas page or texture costs a draw call.
struct QuadStyle {
    /// Multiplied by the vertex colours; without one the quad is a plain colour.
    const Sprite* sprite = nullptr;
    /// 1 draws the sprite in shades of grey.
    float grey = 0;
    /// Uses only the sprite's alpha, so that its shape takes the vertex colours.
    bool silhouette = false;
    /// Adds light instead of covering what is behind.
    bool additive = false;

    /// Text: a Texture::DistanceField, used in place of `sprite`. The quad is covered where the field is above
    /// `edge`, so an outline is the same glyph drawn first with a lower edge.
    const Texture* distanceField = nullptr;
    float edge = 0.5F;
    /// Blurs the edge by this much of the field's range, for soft shadows.
    float softness = 0;
};

/// Takes the quads and meshes of one Drawable or of the overlay; they are painted in the order given. Positions are
/// in world space for a Drawable, and in screen pixels from the bottom left (z = 0) for the overlay. Whatever is
/// handed over must live until the frame has been drawn.
///
///     list.AddQuad({.sprite = spark.get(), .additive = true}, corners);
class DrawList {
public:
    /// The camera being drawn for, to face quads towards. The overlay's is orthographic and looks along +z.
    virtual const View& GetView() const = 0;

    /// A convex polygon, or any fan of triangles around the first corner.
    virtual void AddPolygon(const QuadStyle& style, std::span<const QuadVertex> corners) = 0;
    void AddQuad(const QuadStyle& style, const Quad& corners) { AddPolygon(style, corners); }

    /// Drawables only: a mesh for this frame, culled, instanced and sorted like a MeshRenderer's but casting no
    /// shadow. `material` may be null.
    virtual void AddMesh(const Mesh& mesh, const Material* material, const Mat4& matrix, const Color& color) = 0;

    /// Overlay only: the meshes shown at and under `root`, whatever their layer, over all that was added before and
    /// under all that follows, in studio light. `toScreen` takes world space to screen pixels, with z pointing into
    /// the screen at the same scale. `clip` is in screen pixels.
    virtual void AddModel(const Transform& root, const Mat4& toScreen, const std::optional<Rect>& clip = {}) = 0;

protected:
    ~DrawList() = default;
};

} // namespace bw
