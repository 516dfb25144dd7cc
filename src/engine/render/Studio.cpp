#include "engine/render/Studio.h"

#include "engine/render/Renderer.h"

namespace bw {

Image RenderPicture(std::span<const StudioMesh> meshes, const View& view, int width, int height) {
    auto* renderer = World::Current().Find<Renderer>();
    return renderer ? renderer->Picture(meshes, view, width, height) : Image(width, height);
}

} // namespace bw
