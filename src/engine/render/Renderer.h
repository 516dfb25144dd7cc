#pragma once

#include "engine/render/Image.h"
#include "engine/render/Studio.h"
#include "engine/scene/World.h"

#include <memory>

namespace bw {

class Camera;

struct RenderQuality {
    /// Samples a pixel; 1 is no multisampling.
    int samples = 1;
    int shadowMapSize = 1024;
    /// Wider shadow edges and smoother minification, which software rendering cannot afford.
    bool fineFiltering = false;
    /// Filters the edges of the screen's models once they are drawn: a cheap stand-in for multisampling.
    bool smoothEdges = false;

    static RenderQuality Software() { return {.smoothEdges = true}; }
    static RenderQuality Best() { return {4, 2048, true}; }
};

/// The work of the last frame drawn, shadows and overlay included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the world with OpenGL ES 3.0: each enabled Camera, then the overlay. Provide it once a context is current, and
/// keep the context until the world has gone. Nothing else in the engine touches GL, so a game without a Renderer
/// plays the same. The constructor throws StartupError without a context, or if a shader does not compile.
class Renderer : public Service {
public:
    /// The quality follows from whether there is a GPU.
    Renderer();
    ~Renderer() override;

    /// Draws a frame of `Screen::Size()` into the window's back buffer.
    void Draw();
    /// Waits until all that was asked for has been drawn, which makes it possible to time it.
    void Finish();
    /// Draws a frame off screen and returns it.
    Image Capture();
    /// One camera's picture at any size, with its alpha and without the overlay.
    Image Capture(const Camera& camera, int width, int height);
    /// See RenderPicture.
    Image Picture(std::span<const StudioMesh> meshes, const View& view, int width, int height);
    /// See StartPicture.
    std::function<Image()> StartPicture(std::span<const StudioMesh> meshes, const View& view, int width, int height);

    const RenderQuality& Quality() const;
    void SetQuality(const RenderQuality& quality);
    const FrameStats& Stats() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace bw
