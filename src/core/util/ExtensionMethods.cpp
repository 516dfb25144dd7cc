/*
 * Holds helpers for delayed calls, short number texts, angle limits and moves along one axis.
 * Delays run as a coroutine on the owner, ToKMB picks the unit and leaves the digits to InUnits,
 * and the position setters read the whole vector, replace one coordinate and write it back.
 */
#include "core/util/ExtensionMethods.h"

#include <fmt/core.h>

#include <cstdint>

namespace bw::ExtensionMethods {
namespace {

// Takes `action` by value, so that the coroutine's own frame keeps it alive across the wait.
Routine RunAfter(std::function<void()> action, float seconds) {
    co_await Seconds(seconds);
    action();
}

/// `value` in `unit`s, rounded away from zero at the last of `decimals` places, without trailing zeros.
std::string InUnits(int value, std::int64_t unit, int decimals, char suffix) {
    const auto placesPerUnit = static_cast<std::int64_t>(std::lround(std::pow(10, decimals)));
    // The worth of one last decimal place: 1,000 with 1 decimal gives 100, and 1,000,000 with 2
    // gives 10,000.
    const std::int64_t step = unit / placesPerUnit;
    // Half a step added before the division does the rounding: 1,250 gives (1,250 + 50) / 100 = 13
    // places, shown as 1.3K.
    const std::int64_t places = (std::abs(std::int64_t{value}) + step / 2) / step;
    std::string text =
        fmt::format("{}{}.{:0{}}", value < 0 ? "-" : "", places / placesPerUnit, places % placesPerUnit, decimals);
    // The point stops the stripping, so 10.0 becomes "10." and then 10, keeping its own zero.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + suffix;
}

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

} // namespace

void Delay(Component& owner, std::function<void()> action, float seconds) {
    DelayCoroutine(owner, std::move(action), seconds);
}

RoutineHandle DelayCoroutine(Component& owner, std::function<void()> action, float seconds) {
    return owner.StartRoutine(RunAfter(std::move(action), seconds));
}

std::string ToKMB(int value) {
    constexpr std::int64_t Thousand = 1'000;
    constexpr std::int64_t Million = 1'000'000;
    constexpr std::int64_t Billion = 1'000'000'000;
    // Widened first, because the lowest int has no positive counterpart in an int.
    const std::int64_t size = std::abs(std::int64_t{value});
    if (size < Thousand) {
        return std::to_string(value);
    }
    if (size < Million) {
        return InUnits(value, Thousand, 1, 'K');
    }
    return size < Billion ? InUnits(value, Million, 2, 'M') : InUnits(value, Billion, 3, 'B');
}

void RotationAxis(float& angle) {
    if (angle > 180) {
        angle -= 360;
    }
}

void ClampRotationAxis(float& angle, float min, float max) {
    // The fold has to come first: 350 with limits of -30 and 30 becomes -10 and stays, where the
    // raw angle would end up at 30.
    RotationAxis(angle);
    angle = angle < min ? min : std::min(angle, max);
}

void ClampRotationAxisAll(Vec3& euler, Vec3 min, Vec3 max) {
    for (int axis = 0; axis < 3; ++axis) {
        ClampRotationAxis(euler[axis], min[axis], max[axis]);
    }
}

void SetPositionX(Transform& transform, float x) {
    transform.SetPosition(With(transform.Position(), 0, x));
}

void SetPositionY(Transform& transform, float y) {
    transform.SetPosition(With(transform.Position(), 1, y));
}

void SetPositionZ(Transform& transform, float z) {
    transform.SetPosition(With(transform.Position(), 2, z));
}

void SetLocalPositionX(Transform& transform, float x) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 0, x));
}

void SetLocalPositionY(Transform& transform, float y) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 1, y));
}

void SetLocalPositionZ(Transform& transform, float z) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 2, z));
}

void ResetTransformAll(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(1);
}

} // namespace bw::ExtensionMethods
