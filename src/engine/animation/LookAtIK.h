#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Turns a bone's +z toward a target, on top of the animation. It works in the late update and relies on an animator
/// to put the bone back every frame.
///
///     lookAt.target = aimMarker;
///     lookAt.weight = 1;
class LookAtIK : public Component {
public:
    Ref<Transform> bone;
    Ref<Transform> target;
    /// The point of the bone, in its own space, from which it sights: an eye or a gun's bore.
    Vec3 sight;
    /// 0 leaves the animation as it is, 1 looks straight at the target.
    float weight = 0;
    /// The most that the bone is turned, in degrees.
    float maxAngle = 100;

private:
    void LateUpdate() override;
};

} // namespace bw
