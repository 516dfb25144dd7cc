#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace bw {

class Rigidbody;
class SceneObject;
class Transform;

/// Sets a vehicle's kinematic pieces loose and throws them away from a spot `lift` below the blast. The vehicle's own
/// collider is switched off, so that nothing unseen is left to stop shots.
void BlowApart(SceneObject& vehicle, const std::vector<Ref<Rigidbody>>& pieces, Vec3 point, float force, float radius,
               float lift);

/// Adds an endless turn of `degreesPerSecond` about its x to each tire; the turns of several calls add up.
void SpinTires(const std::vector<Ref<Transform>>& tires, float degreesPerSecond);
void HaltTires(const std::vector<Ref<Transform>>& tires);

} // namespace bw
