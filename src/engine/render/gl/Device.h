/*
 * Gathers the shaders, uploaded resources and counters into one object that is passed by
 * reference, so that a pass can select its shader and report its draws.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/EdgeSmoother.h"
#include "engine/render/gl/GpuStore.h"
#include "engine/render/gl/Shaders.h"

namespace bw {

/// What all the drawing passes share.
struct Device {
    RenderQuality quality;
    std::unique_ptr<Shaders> shaders;
    GpuStore store;
    EdgeSmoother smoother;
    FrameStats stats;

    void CountDraw(std::size_t indices) {
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indices / 3);
    }
};

} // namespace bw
