#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

namespace bw {

/// Pictures of models, and captures, are this smooth whatever the screen's quality.
inline constexpr int PictureSamples = 4;

/// Where a picture is drawn: a GL framebuffer (0 is the window's) and its size.
struct Destination {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;

    void Bind() const;
};

/// An off-screen picture with depth, multisampled or not, whose result is a texture of premultiplied colours.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;
    Destination GetDestination() const;
    /// Brings `ColorTexture` up to date with what was drawn.
    void Resolve() const;
    GLuint ColorTexture() const { return _color; }

    Image Read() const;
    void CopyToWindow() const;

private:
    void Blit(GLuint from, GLuint to) const;

    int _width;
    int _height;
    int _samples;
    GlTexture _color;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _depth;
    GlFramebuffer _resolved;
    GlFramebuffer _sampled;
};

} // namespace bw
