/*
 * Manages an off-screen colour texture with depth, and the copies out of it. With more than one
 * sample, drawing goes to a separate multisampled framebuffer and reaches the texture only through
 * Resolve, which Read and CopyToWindow call themselves. With one sample, drawing goes straight
 * into the texture.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/gl/Texels.h"

namespace bw {

void Destination::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A sample count of 0 asks for ordinary storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    glBindTexture(GL_TEXTURE_2D, _color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    // New storage has undefined contents, so the texture starts out transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
        attach(_sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth goes to whichever framebuffer is still bound: the multisampled one if there is one,
    // else the texture's. Its sample count has to match the colour's.
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

bool RenderTarget::Matches(int width, int height, int samples) const {
    return width == _width && height == _height && samples == _samples;
}

Destination RenderTarget::GetDestination() const {
    return {_samples > 1 ? _sampled : _resolved, _width, _height};
}

void RenderTarget::Resolve() const {
    if (_samples > 1) {
        Blit(_sampled, _resolved);
    }
}

Image RenderTarget::Read() const {
    Resolve();
    Texels texels(_width, _height);
    // glReadPixels cannot read a multisampled framebuffer, so the resolved one is read.
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, texels.values.data());
    return texels.ToImage();
}

void RenderTarget::CopyToWindow() const {
    // Samples cannot be resolved straight into a window, whose pixel format may differ.
    Resolve();
    Blit(_resolved, 0);
    // Blit leaves the read binding on this target, so both bindings return to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Blit(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace bw
