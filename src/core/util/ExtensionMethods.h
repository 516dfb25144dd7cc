#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

/// Small helpers on components, numbers, angles and transforms.
namespace bw::ExtensionMethods {

/// Runs `action` after that many seconds of game time, unless the owner's object is deactivated or destroyed first.
void Delay(Component& owner, std::function<void()> action, float seconds);
/// The same, with a handle to cancel it by.
RoutineHandle DelayCoroutine(Component& owner, std::function<void()> action, float seconds);

/// A number in short form: 999, 1.5K, 1.23M, 2.147B.
std::string ToKMB(int value);

/// Turns an angle above 180 into its negative equivalent.
void RotationAxis(float& angle);
/// Clamps an angle read back from a rotation, in [0, 360), to limits either side of zero.
void ClampRotationAxis(float& angle, float min, float max);
void ClampRotationAxisAll(Vec3& euler, Vec3 min, Vec3 max);

void SetPositionX(Transform& transform, float x);
void SetPositionY(Transform& transform, float y);
void SetPositionZ(Transform& transform, float z);
void SetLocalPositionX(Transform& transform, float x);
void SetLocalPositionY(Transform& transform, float y);
void SetLocalPositionZ(Transform& transform, float z);
/// Resets the local position, rotation and scale.
void ResetTransformAll(Transform& transform);

} // namespace bw::ExtensionMethods
