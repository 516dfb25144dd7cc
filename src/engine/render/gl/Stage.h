#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/gl/Shaders.h"

#include <optional>

namespace bw {

/// Everything about a picture but the things in it: the view, the light and the air.
struct Stage {
    View view;
    Lighting lighting;
    Vec3 toSun{0, 1, 0};
    /// Gives the fog, if there is any.
    std::optional<Sky> sky;
    bool drawSky = false;
    /// Without one, the picture is drawn over what is there.
    std::optional<Color> background;

    /// A bright light over the viewer's shoulder, without shadows or fog.
    static Stage Studio(const View& view);

    /// All but the shadow's.
    FrameUniforms Uniforms(const Vec2& pixels) const;
};

} // namespace bw
