/*
 * Turns a linear share of the way into an eased one. The sine, power, back and exponential shapes
 * are written as slow starts, and `Out` and `InOut` mirror them into the other variants. `Eased`
 * picks the shape and keeps no state between calls.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace bw {
namespace {

// Plays the curve backwards from its end: a cubic at 0.5 gives 1 - 0.125 = 0.875.
template <class In>
float Out(In in, float t) {
    return 1 - in(1 - t);
}

// Two half-size copies meeting at 0.5: a square gives 0.125 at 0.25 and 0.875 at 0.75.
template <class In>
float InOut(In in, float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

auto Power(float exponent) {
    return [exponent](float t) { return std::pow(t, exponent); };
}

auto Back(float overshoot) {
    // Negative until t reaches overshoot / (overshoot + 1), about 0.63 by default.
    return [overshoot](float t) { return t * t * (t + overshoot * (t - 1)); };
}

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Exponential(float t) {
    // 2^10 - 1 is 1023, so the ends are exactly 0 and 1.
    return (std::exp2(10 * t) - 1) / 1023;
}

/// A ball dropped from 0 onto 1, each of its three bounces lasting half as long as the one before.
float Bounce(float t) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25, together 2.75.
    float time = t * 2.75F;
    if (time < 1) {
        return time * time;
    }
    time -= 1;
    float span = 1;
    while (time > span && span > 0.25F) {
        time -= span;
        span /= 2;
    }
    return 1 - time * (span - time);
}

} // namespace

float Eased(Ease ease, float t, float strength) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return InOut(Power(2), t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return Out(Power(3), t);
    case Ease::InOutCubic:
        return InOut(Power(3), t);
    case Ease::OutQuart:
        return Out(Power(4), t);
    case Ease::OutQuint:
        return Out(Power(5), t);
    case Ease::InOutQuint:
        return InOut(Power(5), t);
    case Ease::InExpo:
        return Exponential(t);
    case Ease::OutExpo:
        return Out(Exponential, t);
    case Ease::InBack:
        return Back(strength)(t);
    case Ease::OutBack:
        return Out(Back(strength), t);
    case Ease::InOutBack:
        return InOut(Back(strength * 1.5F), t);
    case Ease::OutBounce:
        return Bounce(t);
    case Ease::InFlash:
        // Rounding makes the swings whole, so the last one finishes at an end of the way.
        return Power(2)(PingPong(t * std::round(strength), 1));
    }
    return t;
}

} // namespace bw
