#pragma once

#include "engine/render/gl/PaintList.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/scene/Layer.h"

namespace bw {

class Drawable;
class RenderScene;

/// Draws one picture of a stage: shadows, opaque meshes, the sky, and then all that is transparent from far to near.
/// `Begin`, add things, `Draw`. Its memory is kept from picture to picture.
class ScenePass final : PaintList::Owner {
public:
    explicit ScenePass(Device& device) : _device(device), _paint(device, this) {}

    /// What lies well inside the hidden rectangles (in pixels, covered later by something opaque) is not drawn.
    void Begin(const Stage& stage, const Vec2& pixels, std::span<const Rect> hidden = {});
    /// What the scene has on these layers, with its shadows.
    void AddScene(const RenderScene& scene, LayerMask layers);
    /// A mesh that casts no shadow.
    void Add(const MeshSource& source);
    /// Smoothing comes before what is transparent, so that it leaves text sharp. It needs an opaque background. The
    /// destination has the size that `Begin` was given.
    void Draw(const Destination& destination, bool smoothEdges = false);

private:
    /// A mesh's place in the picture.
    struct Placed {
        CullBox box;
        float depth;
        /// The depth of its nearest point.
        float nearest;
        bool visible;
    };
    /// Either a drawable or a blended mesh.
    struct Transparent {
        bool onTop;
        int order;
        float depth;
        std::size_t sequence;
        Drawable* drawable;
        std::optional<MeshDraw> mesh;
    };
    struct Caster {
        const MeshRenderer* renderer;
        CullBox box;
    };

    Placed Place(const MeshSource& source);
    MeshDraw Prepare(const MeshSource& source, const Placed& placed, bool receiveShadows);
    void AddVisible(const MeshSource& source, const Placed& placed, bool receiveShadows);
    void AddRenderer(const MeshRenderer& renderer);
    void AddDrawable(Drawable& drawable);
    void AddLooseMesh(const MeshSource& source) override;
    float DepthOf(const Vec3& point) const { return glm::dot(_frame.depthPlane, Vec4(point, 1)); }

    void RecordTransparent();
    void DrawShadows();
    void Clear() const;
    /// Whether all of the box's pixels are hidden. An opaque mesh that is costs the driver its vertices all the same.
    bool IsHidden(const CullBox& box) const;
    void Hide() const;
    void DrawSky(const Vec2& screen);

    Device& _device;
    Stage _stage;
    FrameUniforms _frame;
    Frustum _frustum;
    float _fogEnd = 0;
    float _shadowDistance = 0;
    /// Half the picture's height at a depth is x + y * depth; a mesh is drawn coarse within its share of that.
    Vec2 _coarseRadius;
    Vec2 _pixels{0};
    /// The pixels whose depth is set to the nearest before anything is drawn: hidden rectangles less a margin.
    std::vector<Rect> _hidden;
    /// The lowest point of anything seen that receives shadows; empty if nothing does.
    std::optional<float> _shadowFloor;

    MeshBatch _opaque;
    PaintList _paint;
    std::vector<Transparent> _transparent;
    std::vector<Caster> _casters;
    std::optional<ShadowMap> _shadows;
    GlVertexArray _noVertices;
};

} // namespace bw
