#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/RenderTarget.h"

#include <optional>

namespace bw {

struct Device;

/// Softens the jagged edges of what has been drawn so far, at a third of what multisampling costs in software.
class EdgeSmoother {
public:
    /// How many pixels beyond its own the shader reads.
    static constexpr int Reach = 3;

    /// Works on `area` of an opaque picture, in pixels. It leaves the depth buffer alone and the destination bound.
    void Apply(Device& device, const Destination& destination, const Rect& area);

private:
    std::optional<RenderTarget> _copy;
    GlVertexArray _noVertices;
};

} // namespace bw
