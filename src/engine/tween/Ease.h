#pragma once

namespace bw {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    InFlash, ///< Swings between start and end; an even number of flashes comes back to the start.
};

/// Overshoots the end by a tenth.
inline constexpr float DefaultOvershoot = 1.70158F;

/// The eased share of the way at `t` in [0, 1]. `strength` is the overshoot of the back eases and the number of
/// flashes of `InFlash`.
float Eased(Ease ease, float t, float strength = DefaultOvershoot);

} // namespace bw
