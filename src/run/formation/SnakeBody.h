#pragma once

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

#include <functional>
#include <utility>

namespace bw {

class MobShooter;
class SnakeHead;
class TrailRenderer;
class Wall;

/// How a shooter's bullets fly.
struct BulletFlight {
    float duration = 0.5F;
    /// The heights of the curve's inner control points.
    float P1_y = 0;
    float P2_y = 0;
    Gradient gradient;
};

/// One bullet of the formation, which can also fly out of it at a target. A flight ends with the bullet recycled;
/// deactivating the bullet ends it early, without its hit.
class SnakeBody final : public Component {
public:
    /// Empty while the bullet is in no column.
    Ref<SnakeHead> snakeHead;
    /// It stands in for ghost bullets, and belongs to the `ObjectPool` rather than the `BulletPool`.
    bool isSubstitute = false;

    /// A bullet from the `BulletPool`, upright and of full size whatever its last user did to it.
    static SnakeBody& TakeFromPool(Vec3 position);
    /// The same from the substitutes; a pooled bullet when the next of those is still in use.
    static SnakeBody& TakeSubstitute(Vec3 position);
    /// Leaves it as it is, for its pool to lend again.
    void ReturnToPool();
    /// Hides it and returns it to its pool.
    void Recycle();
    void ResetBody();

    void MoveToTarget(Transform& targetPos, const BulletFlight& flight, MobShooter& mobShooter);
    /// Twice as quick, and scattered about the straight line rather than arched.
    void MoveToWall(Transform& targetPos, const BulletFlight& flight, Wall& wall);
    void MoveToTransform(Transform& targetPos, const BulletFlight& flight, std::function<void()> callback);

private:
    void OnCreate() override;

    void Reissue(Transform& pool, Vec3 position);
    std::pair<Vec3, Vec3> ArchedControls(const Transform& target, const BulletFlight& flight) const;
    /// Lights the trail, and gives the flight's duration.
    float Launch(const BulletFlight& flight);
    // Each flies the bullet and then lands it on what it was aimed at.
    Routine MoveToTargetInSeconds(Ref<Transform> target, Vec3 p1, Vec3 p2, float duration, Ref<MobShooter> mobShooter);
    Routine MoveToTargetInSeconds(Ref<Transform> target, Vec3 p1, Vec3 p2, float duration, Ref<Wall> wall);
    Routine MoveToTransformInSeconds(Ref<Transform> target, Vec3 p1, Vec3 p2, float duration,
                                     std::function<void()> callback);
    /// Along the curve to where the target is in each frame, until the whole duration has passed.
    Routine Fly(Ref<Transform> target, Vec3 p1, Vec3 p2, float duration);

    Ref<TrailRenderer> _trailRenderer;
    RoutineHandle _flight;
};

} // namespace bw
