#pragma once

#include "engine/render/gl/PaintList.h"
#include "engine/render/gl/ShadowMap.h"

namespace bw {

/// Drivers finish compiling a shader only when it is first drawn with, which would stall the first frames of play.
/// This draws nothing visible in each of the usual ways beforehand, one at a time, while the splash is up.
class Rehearsal {
public:
    explicit Rehearsal(Device& device);

    bool IsOver() const { return _next == _acts.size(); }
    /// May spoil the destination's picture and the bindings, so it belongs before a frame that covers everything.
    void Step(const Destination& screen) { _acts.at(_next++)(screen); }

private:
    void AddMeshActs(const Surface& surface);
    void AddQuadActs(const std::vector<QuadStyle>& styles);
    MeshDraw Speck();

    Device& _device;
    std::vector<std::function<void(const Destination&)>> _acts;
    std::size_t _next = 0;
    Mesh _mesh{.vertices = {Vertex{}}, .indices = {0, 0, 0}};
    SpritePtr _sprite = Sprite::FromImage(Image(1, 1));
    TexturePtr _glyphs = Texture::DistanceField(2, 2);
    ShadowMap _shadows{2};
    MeshBatch _batch;
    PaintList _paint{_device};
};

} // namespace bw
