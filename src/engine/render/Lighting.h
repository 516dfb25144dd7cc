#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace bw {

/// A warm sun and the cool light around it. The defaults show a sunlit floor in just its own colour.
struct Lighting {
    Color sunColor{0.335F, 0.29F, 0.18F, 1};
    /// The light from above that reaches into shadows.
    Color skyColor{0.69F, 0.73F, 0.83F, 1};
    /// The light thrown back from below.
    Color groundColor{0.60F, 0.57F, 0.59F, 1};
    /// How far from the camera shadows are drawn; they are sharper when this is short. 0 draws none.
    float shadowDistance = 130;
};

/// The sky's gradient and the fog that fades things into it, by distance in front of the camera.
struct Sky {
    Color horizonColor{0.76F, 0.92F, 1, 1};
    Color zenithColor{0.45F, 0.76F, 1, 1};
    float fogStart = 120;
    /// Nothing beyond this is drawn.
    float fogEnd = 320;
};

/// The Euler angles of the sun in a scene that has no DirectionalLight: high, behind the right shoulder.
inline const Vec3 DefaultSunEuler{50, -40, 0};

} // namespace bw
