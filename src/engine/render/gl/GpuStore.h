#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/gl/Atlas.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/RenderTarget.h"

#include <optional>

namespace bw {

class GpuStore;

/// What a GpuLink points to. Only the members for its kind of owner are set.
struct GpuResource {
    /// Null once the store has gone, and the GL objects with it.
    const GpuStore* store = nullptr;
    std::optional<GpuMesh> mesh;
    std::optional<GlTexture> texture;
    std::optional<RenderTarget> target;
    TextureRegion region;
};

/// Uploads meshes, textures and sprites when they are first asked for, and frees the copies of those that have gone.
/// Asking may paint, and painting may render; so it changes GL's bindings, and is done before drawing begins.
class GpuStore {
public:
    GpuStore() = default;
    ~GpuStore();
    GpuStore(const GpuStore&) = delete;
    GpuStore& operator=(const GpuStore&) = delete;

    /// For what is uploaded from now on.
    GLint minifyFilter = GL_LINEAR_MIPMAP_NEAREST;

    const GpuMesh& Get(const Mesh& mesh);
    GLuint Get(const Texture& texture);
    TextureRegion Get(const Sprite& sprite);
    /// Null unless the texture is a render target.
    const RenderTarget* Target(const Texture& texture, int samples);

    /// Call between frames: it invalidates what was handed out.
    void FreeUnused();

private:
    GpuResource* Find(const GpuLink& link) const;
    GpuResource& Create(const GpuLink& link);
    void Upload(GpuResource& resource, const Image& image, GLint wrap) const;
    GLuint GetDistanceField(const Texture& texture);

    std::vector<std::shared_ptr<GpuResource>> _resources;
    Atlas _atlas;
    std::uint32_t _nextMeshId = 0;
};

} // namespace bw
