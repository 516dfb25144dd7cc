#pragma once

#include "engine/math/Math.h"

#include <type_traits>

namespace bw {

/// How a mission's view answers the finger. A drag across the whole screen turns it by a sensitivity times the frame
/// time, in degrees: 3000 gives 50.
struct ZoomSettings {
    float RotationSensitivity = 3000;
    /// While a scope is open.
    float AimingSensitivity = 1500;
    float ZoomFov = 22;
    /// How far the camera moves forward as the scope opens.
    float ZoomLocalOffset = 8;
    /// The rate at which the camera catches up with the drag.
    float CameraSmoothness = 18;
    /// The limits of the view's Euler angles, from straight ahead.
    Vec3 CamRotationClampEulerMin{-20, -35, 0};
    Vec3 CamRotationClampEulerMax{30, 35, 0};
};

// Made from its seven values in the order above, as ZoomSettings(3000, 1500, 22, 8, 18, min, max), or by their names.
static_assert(std::is_constructible_v<ZoomSettings, float, float, float, float, float, Vec3, Vec3>);

} // namespace bw
