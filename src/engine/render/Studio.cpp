#include "engine/render/Studio.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace bw {

Image RenderPicture(std::span<const StudioMesh> meshes, const View& view, int width, int height) {
    auto* renderer = World::Current().Find<Renderer>();
    return renderer ? renderer->Picture(meshes, view, width, height) : Image(width, height);
}

std::vector<StudioMesh> StudioMeshes(const Transform& root) {
    std::vector<StudioMesh> meshes;
    ForEachShownMesh(root, [&](const MeshRenderer& part) {
        meshes.push_back({part.PosedMesh(), part.transform.Matrix(), part.material, part.color});
    });
    return meshes;
}

} // namespace bw
