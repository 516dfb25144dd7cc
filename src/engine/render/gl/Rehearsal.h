#pragma once

#include "engine/render/gl/PaintList.h"
#include "engine/render/gl/ShadowMap.h"

namespace bw {

/// Drivers finish compiling a shader only when it is first drawn with, which would stall the first frames of play.
/// This draws nothing visible in each of the usual ways beforehand, one at a time, while the splash is up: on the
/// screen, and into a multisampled picture that is read back, as pictures of models are.
class Rehearsal {
public:
    explicit Rehearsal(Device& device);

    bool IsOver() const { return _next == _acts.size(); }
    /// May spoil the destination's picture and the bindings, so it belongs before a frame that covers everything.
    void Step(const Destination& screen) { _acts.at(_next++)(screen); }

private:
    void AddMeshActs(const Surface& surface);
    void AddPictureAct(const Surface& surface, int side);
    void AddQuadActs(const std::vector<QuadStyle>& styles);
    MeshDraw Speck(const std::optional<Surface>& surface = std::nullopt);

    Device& _device;
    std::vector<std::function<void(const Destination&)>> _acts;
    std::size_t _next = 0;
    Mesh _mesh{.vertices = {Vertex{}}, .indices = {0, 0, 0}};
    SpritePtr _sprite = Sprite::FromImage(Image(1, 1));
    /// Textures of other shapes and samplings than an atlas page: a picture too large for one, a tiling pattern and a
    /// camera's target.
    SpritePtr _picture = Sprite::FromImage(Image(200, 200));
    SpritePtr _pattern = Sprite::FromTexture(Texture::FromImage(Image(2, 2), Texture::Wrap::Repeat));
    SpritePtr _view = Sprite::FromTexture(Texture::RenderTarget(3, 3));
    TexturePtr _glyphs = Texture::DistanceField(2, 2);
    TexturePtr _tiles = Texture::FromImage(Image(2, 2), Texture::Wrap::Repeat);
    ShadowMap _shadows{2};
    MeshBatch _batch;
    PaintList _paint{_device};
};

} // namespace bw
