#pragma once

#include "engine/render/gl/Frustum.h"
#include "engine/render/gl/MeshBatch.h"
#include "engine/render/gl/Stage.h"

namespace bw {

/// The sun's depth picture of the part of the world near the camera.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// How far in front of the camera shadows reach: farther through a zoomed lens.
    static float Distance(const Stage& stage);

    /// Covers the stage's view above the height `floor`, forgets the casters, and tells the shaders where it lies.
    void Fit(const Stage& stage, float floor, FrameUniforms& frame);
    /// Whether a caster there may shade anything seen: its shadow, as far down as the floor, must fall within the view
    /// and nearer than where shadows end, as well as within the map.
    bool Covers(const CullBox& box) const;
    void AddCaster(MeshDraw draw);
    /// Leaves the map bound for the mesh shaders, and its framebuffer bound too.
    void Draw(Device& device);

    int Size() const { return _size; }

private:
    int _size;
    Frustum _volume;
    /// What is seen, as far as shadows reach.
    Frustum _seen;
    Vec3 _toSun{0, 1, 0};
    float _floor = 0;
    /// How far a caster's box is grown for the texels round a shadow's edge that a lookup reads, in world units.
    float _margin = 0;
    MeshBatch _casters;
    GlTexture _depth;
    GlFramebuffer _framebuffer;
};

} // namespace bw
