#pragma once

#include "core/tweens/TweenComponent.h"

namespace bw {

/// A ready-made animation of an object in the world, from when it starts. Positions are in world space, rotations
/// local.
class GenericTween final : public TweenComponent {
public:
    float startDelay = 0;
    /// Starts from where the object stands; a fixed coordinate then stays as it is.
    bool useCurrentPos = false;
    bool fixedX = false;
    bool fixedY = false;
    bool fixedZ = false;
    Vec3 startPos;
    Vec3 endPos;

private:
    void OnStart() override;
    Tween StartMove() override;
    Tween StartTurn() override;
};

} // namespace bw
