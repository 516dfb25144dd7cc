#pragma once

#include "engine/math/Math.h"

#include <array>

namespace bw {

class SceneObject;

/// The mouths of the right pair of barrels in the turret's space; the left pair mirrors them.
inline constexpr std::array<Vec3, 2> AntiAirMuzzles{{{2.9F, 2.3F, 11.4F}, {2.9F, 0.9F, 11.4F}}};
/// Where the gunner stands, in the turret's space.
inline constexpr Vec3 AntiAirFootplate{0, -1.6F, -2.6F};

/// Adds the gun in its sandbagged pit, standing on the parent's origin. Returns the turret, which points along +z.
SceneObject& AddAntiAirGun(SceneObject& parent);

} // namespace bw
