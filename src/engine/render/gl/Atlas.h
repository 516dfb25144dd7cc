#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

#include <memory>

namespace bw {

/// The part of a GL texture that holds a picture.
struct TextureRegion {
    GLuint texture = 0;
    Vec2 origin{0, 0};
    Vec2 size{1, 1};
};

/// Packs images into large mipmapped textures, opening a new page when none has room.
class Atlas {
public:
    /// Larger images are better off in a texture of their own.
    static constexpr int MaxSide = 1200;

    Atlas();
    ~Atlas();

    /// Neither side may exceed MaxSide.
    TextureRegion Add(const Image& image, GLint minifyFilter);

private:
    struct Page;

    std::vector<std::unique_ptr<Page>> _pages;
};

} // namespace bw
