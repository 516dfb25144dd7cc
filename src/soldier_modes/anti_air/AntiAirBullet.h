#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Aircraft;

/// A pooled tracer of the anti-air gun, tip along +z. It swings out to its barrel's side, curves after its target and
/// always reaches it.
class AntiAirBullet final : public Component {
public:
    /// The heights added to the curve's two control points.
    float P1_y = 0;
    float P2_y = 0;

    /// `side` is the unit direction in which it swings out.
    void MoveToTarget(Transform& target, Aircraft& aircraft, float duration, Vec3 side, float damageBy);

private:
    Routine MoveToTargetInSeconds(Ref<Transform> target, Ref<Aircraft> aircraft, float duration, Vec3 side,
                                  float damage);
};

} // namespace bw
