#include "engine/render/gl/GpuStore.h"

#include "engine/render/gl/Texels.h"

#include <algorithm>

namespace bw {

GpuStore::~GpuStore() {
    for (const auto& resource : _resources) {
        resource->store = nullptr;
        resource->mesh.reset();
        resource->texture.reset();
        resource->target.reset();
    }
}

const GpuMesh& GpuStore::Get(const Mesh& mesh) {
    if (const GpuResource* resource = Find(mesh.gpu)) {
        return *resource->mesh;
    }
    return Create(mesh.gpu).mesh.emplace(mesh, _nextMeshId++);
}

GLuint GpuStore::Get(const Texture& texture) {
    if (texture._kind == Texture::Kind::DistanceField) {
        return GetDistanceField(texture);
    }
    if (const GpuResource* resource = Find(texture._gpu)) {
        return resource->region.texture;
    }
    if (const RenderTarget* target = Target(texture, 1)) {
        return target->ColorTexture();
    }

    const Image image = texture._paint();
    GpuResource& resource = Create(texture._gpu);
    Upload(resource, image, texture._wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return resource.region.texture;
}

TextureRegion GpuStore::Get(const Sprite& sprite) {
    if (sprite._texture) {
        return {.texture = Get(*sprite._texture)};
    }
    if (const GpuResource* resource = Find(sprite._gpu)) {
        return resource->region;
    }

    const Image image = sprite.Paint();
    GpuResource& resource = Create(sprite._gpu);
    if (std::max(image.width, image.height) > Atlas::MaxSide) {
        Upload(resource, image, GL_CLAMP_TO_EDGE);
    } else {
        resource.region = _atlas.Add(image, minifyFilter);
    }
    return resource.region;
}

const RenderTarget* GpuStore::Target(const Texture& texture, int samples) {
    if (texture._kind != Texture::Kind::RenderTarget) {
        return nullptr;
    }
    GpuResource* resource = Find(texture._gpu);
    if (!resource || !resource->target->Matches(texture.Width(), texture.Height(), samples)) {
        resource = &Create(texture._gpu);
        resource->region.texture = resource->target.emplace(texture.Width(), texture.Height(), samples).ColorTexture();
    }
    return &*resource->target;
}

void GpuStore::FreeUnused() {
    std::erase_if(_resources, [](const auto& resource) { return resource.use_count() == 1; });
}

GpuResource* GpuStore::Find(const GpuLink& link) const {
    return link.resource && link.resource->store == this ? link.resource.get() : nullptr;
}

GpuResource& GpuStore::Create(const GpuLink& link) {
    link.resource = _resources.emplace_back(std::make_shared<GpuResource>());
    link.resource->store = this;
    return *link.resource;
}

void GpuStore::Upload(GpuResource& resource, const Image& image, GLint wrap) const {
    const Texels texels(image, std::max(image.width, 1), std::max(image.height, 1), 0);
    resource.region.texture = resource.texture.emplace();
    glBindTexture(GL_TEXTURE_2D, resource.region.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texels.width, texels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.values.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(minifyFilter, wrap);
}

GLuint GpuStore::GetDistanceField(const Texture& texture) {
    GpuResource* resource = Find(texture._gpu);
    if (!resource) {
        resource = &Create(texture._gpu);
        resource->region.texture = resource->texture.emplace();
        glBindTexture(GL_TEXTURE_2D, resource->region.texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.Width(), texture.Height());
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        texture._dirtyBegin = 0;
        texture._dirtyEnd = texture.Height();
    }
    if (const int rows = texture._dirtyEnd - texture._dirtyBegin; rows > 0) {
        glBindTexture(GL_TEXTURE_2D, resource->region.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture._dirtyBegin, texture.Width(), rows, GL_RED, GL_UNSIGNED_BYTE,
                        &texture._field[static_cast<std::size_t>(texture._dirtyBegin * texture.Width())]);
        texture._dirtyBegin = texture._dirtyEnd = 0;
    }
    return resource->region.texture;
}

} // namespace bw
