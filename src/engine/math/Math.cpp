/*
 * Implements the wrapping, vector and rotation helpers. `Normalized` gives an exact zero for a
 * vector too short to have a direction, and the functions that build rotations compare against
 * that zero to choose a fallback instead of producing NaN. Angles are in degrees at the interface
 * and become radians just for the trigonometry.
 */
#include "engine/math/Math.h"

namespace bw {
namespace {

// Compared with a squared length, so it cuts off at a length of about 1e-6.
constexpr float Tiny = 1e-12F;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float squared = glm::dot(vector, vector);
    return squared > Tiny ? vector / std::sqrt(squared) : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with an axis nearly parallel to `direction` would leave almost nothing to
    // normalize, so steep directions use another axis.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9F ? Axis::Up : Axis::Forward, direction));
}

/// Rounding noise just below zero must read as 0, not as 360.
float WrappedDegrees(float radians) {
    const float degrees = radians * Rad2Deg;
    return std::abs(degrees) < 1e-4F ? 0 : Repeat(degrees, 360);
}

} // namespace

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 comes out as 360 and must read as
    // 0. A zero length gives NaN, which fails both tests and also reads as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // For 13 and 10: 13 wraps to 13 within 20, lies 3 past the turn, and gives 7.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative step, which otherwise moves away from `to`.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

float Angle(Vec3 a, Vec3 b) {
    // The lengths cancel out, so neither vector needs to be normalized, and small angles keep the
    // precision that an arc cosine would lose.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * Rad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * Deg2Rad;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 forward = basis[2];
    // This is the cosine of the pitch. It also scales the values that yaw and roll are read from,
    // so near zero they are just noise.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4F) {
        // Straight up or down, yaw and roll are one turn: report it as yaw.
        return {pitch, WrappedDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    }
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)),
            WrappedDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * Deg2Rad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward` or is zero, so it cannot define a right side.
    if (x == Vec3()) {
        x = std::abs(z.y) > 0.999F ? Axis::Right : AnyPerpendicular(z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Without an axis the two are parallel, where the angle is 0 and the axis does not matter, or
    // opposite, where any perpendicular gives the half turn.
    return AngleAxis(Angle(from, to), axis == Vec3() ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace bw
