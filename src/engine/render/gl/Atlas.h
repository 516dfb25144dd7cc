#pragma once

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

#include <memory>
#include <optional>

namespace bw {

/// The part of a GL texture that holds a picture.
struct TextureRegion {
    GLuint texture = 0;
    Vec2 origin{0, 0};
    Vec2 size{1, 1};
    bool opaque = false;
    /// The colour of a nine-slice sprite's middle, if it has only one.
    std::optional<Color> middle;
};

/// Packs images into large mipmapped textures, opening a new page when none has room.
class Atlas {
public:
    static constexpr int MaxSide = 1024;

    /// Makes `texture` a page that holds this one image, of any size.
    static TextureRegion AddAlone(GLuint texture, const Image& image, GLint minifyFilter);

    Atlas();
    ~Atlas();

    /// Neither side may exceed MaxSide.
    TextureRegion Add(const Image& image, GLint minifyFilter);

private:
    struct Page;

    std::vector<std::unique_ptr<Page>> _pages;
};

} // namespace bw
