#pragma once

#include "engine/math/Math.h"

namespace bw {

class SceneObject;

/// Around a gunboat's hull and bridge.
inline constexpr Bounds GunboatBounds{{-4, -1, -10}, {4, 8, 11}};

/// Makes `root` the enemy's gunboat, bow towards +z and origin on the waterline. Returns the muzzle of its bow gun.
SceneObject& BuildGunboat(SceneObject& root);

} // namespace bw
