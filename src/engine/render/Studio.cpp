/*
 * Passes requests for pictures to the current world's Renderer, looked up on each call; without
 * one, the caller still gets an image of the size asked for, straight away or from the returned
 * function.
 */
#include "engine/render/Studio.h"

#include "engine/render/Renderer.h"

namespace bw {

Image RenderPicture(std::span<const StudioMesh> meshes, const View& view, int width, int height) {
    auto* renderer = World::Current().Find<Renderer>();
    return renderer ? renderer->Picture(meshes, view, width, height) : Image(width, height);
}

std::function<Image()> StartPicture(std::span<const StudioMesh> meshes, const View& view, int width, int height) {
    auto* renderer = World::Current().Find<Renderer>();
    if (!renderer) {
        return [width, height] { return Image(width, height); };
    }
    return renderer->StartPicture(meshes, view, width, height);
}

} // namespace bw
