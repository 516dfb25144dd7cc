#pragma once

#include "engine/math/Math.h"

#include <array>
#include <vector>

/// The enemy's open off-road car: about 7 wide, 14 long and 6 tall, facing +z and standing on its origin.
namespace bw {

class SceneObject;

struct OffRoadCarParts {
    /// Each turns about its x, and rolls forwards for a negative angle.
    std::vector<SceneObject*> tires;
    /// All that it can break into, tires included; each shows one mesh.
    std::vector<SceneObject*> pieces;
};

/// Around the body, which leaves those aboard uncovered from the waist up.
inline constexpr Bounds OffRoadCarBounds{{-3.4F, 0.4F, -7}, {3.4F, 3.3F, 7}};
/// Where the root of a sitting figure goes.
inline constexpr Vec3 OffRoadDriverSeat{0, 2.5F, 0.7F};
/// Where figures stand on the load bed.
inline constexpr std::array<Vec3, 2> OffRoadRiderSpots{{{-1.3F, 2.6F, -3}, {1.3F, 2.6F, -5.2F}}};

OffRoadCarParts BuildOffRoadCar(SceneObject& root);

} // namespace bw
