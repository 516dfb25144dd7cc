/*
 * Carries a bullet from pool to target and back. A bullet is reissued in a clean state, then
 * launched along a Bezier curve whose inner control points are fixed at launch. Its flight routine
 * follows the target, reports the hit to the shooter, wall or callback, and recycles the bullet.
 * The stored flight handle also tells whether a substitute is still in the air.
 */
#include "run/formation/SnakeBody.h"

#include "core/pools/BulletPool.h"
#include "core/pools/ObjectPool.h"
#include "core/util/Helpers.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "run/encounters/MobShooter.h"
#include "run/encounters/Wall.h"
#include "run/formation/SnakeHead.h"

namespace bw {
namespace {

// How far along the way the curve's inner control points lie.
constexpr float FirstControlShare = 0.35F;
constexpr float SecondControlShare = 0.7F;
constexpr float ArchScatter = 1.5F;
constexpr float WallScatter = 3;

// The height replaces the point's own y, so it is a world height and not a rise above the path. A
// height of 5 comes out between 3.5 and 6.5.
Vec3 Arched(Vec3 point, float height) {
    return {point.x, height + Random::Range(-ArchScatter, ArchScatter), point.z};
}

// The scatter is sideways and vertical; z keeps its place along the way.
Vec3 Scattered(Vec3 point) {
    return point + Vec3{Random::Range(-WallScatter, WallScatter), Random::Range(-WallScatter, WallScatter), 0};
}

} // namespace

void SnakeBody::OnCreate() {
    _trailRenderer = object.Require<TrailRenderer>();
}

SnakeBody& SnakeBody::TakeFromPool(Vec3 position) {
    BulletPool& pool = *BulletPool::Instance();
    auto& bullet = pool.GetPooledBullet().Require<SnakeBody>();
    bullet.Reissue(pool.transform, position);
    return bullet;
}

SnakeBody& SnakeBody::TakeSubstitute(Vec3 position) {
    ObjectPool& pool = *ObjectPool::Instance();
    auto& bullet = pool.GetPooledObject(ObjectPool::SubstituteBullet)->Require<SnakeBody>();
    // The object pool may hand out a substitute that is still in a column, in flight or being
    // tweened. Reissuing it would tear it out of that use, so a regular bullet takes its place.
    if (bullet.snakeHead || bullet._flight.IsRunning() || IsTweening(bullet.transform)) {
        return TakeFromPool(position);
    }
    bullet.Reissue(pool.transform, position);
    return bullet;
}

void SnakeBody::Reissue(Transform& pool, Vec3 position) {
    // Tweens left from the bullet's last use would go on moving it after it is placed.
    KillTweens(transform);
    transform.SetParent(&pool, false);
    transform.SetLocalScale(1);
    transform.SetPosition(position);
    ResetBody();
    // This comes after the new position is set, since it reports that jump to the collider.
    object.Require<Collider>().NotifyTeleported();
}

void SnakeBody::ReturnToPool() {
    // Substitutes belong to the object pool, and adding them here would let the bullet pool hand
    // them out as its own.
    if (!isSubstitute) {
        BulletPool::Instance()->AddToPool(object);
    }
}

void SnakeBody::Recycle() {
    ResetBody();
    object.SetActive(false);
    // The bullet is reset and hidden before the pool gets it, so that the next taker does not find
    // it half cleared.
    ReturnToPool();
}

void SnakeBody::ResetBody() {
    _trailRenderer->SetEnabled(false);
    transform.SetRotation({});
}

void SnakeBody::MoveToTarget(Transform& targetPos, const BulletFlight& flight, MobShooter& mobShooter) {
    const auto [p1, p2] = ArchedControls(targetPos, flight);
    _flight = StartRoutine(MoveToTargetInSeconds(targetPos, p1, p2, Launch(flight), mobShooter));
}

void SnakeBody::MoveToWall(Transform& targetPos, const BulletFlight& flight, Wall& wall) {
    const Vec3 p1 = Scattered(Lerp(transform.Position(), targetPos.Position(), FirstControlShare));
    const Vec3 p2 = Scattered(Lerp(transform.Position(), targetPos.Position(), SecondControlShare));
    // Shots at a wall take half the usual flight time: 0.6 seconds become 0.3.
    _flight = StartRoutine(MoveToTargetInSeconds(targetPos, p1, p2, Launch(flight) / 2, wall));
}

void SnakeBody::MoveToTransform(Transform& targetPos, const BulletFlight& flight, std::function<void()> callback) {
    const auto [p1, p2] = ArchedControls(targetPos, flight);
    _flight = StartRoutine(MoveToTransformInSeconds(targetPos, p1, p2, Launch(flight), std::move(callback)));
}

// For a bullet at z 0 and a target at z 20, the control points lie at z 7 and z 14.
std::pair<Vec3, Vec3> SnakeBody::ArchedControls(const Transform& target, const BulletFlight& flight) const {
    return {Arched(Lerp(transform.Position(), target.Position(), FirstControlShare), flight.P1_y),
            Arched(Lerp(transform.Position(), target.Position(), SecondControlShare), flight.P2_y)};
}

// Switches the trail on and returns the flight time, so that callers can launch and pass the
// duration in one expression.
float SnakeBody::Launch(const BulletFlight& flight) {
    _trailRenderer->colorGradient = flight.gradient;
    _trailRenderer->SetEnabled(true);
    return flight.duration;
}

Routine SnakeBody::MoveToTargetInSeconds(Ref<Transform> target, Vec3 p1, Vec3 p2, float duration,
                                         Ref<MobShooter> mobShooter) {
    co_await Fly(target, p1, p2, duration);
    // The shooter may be gone by the time the bullet lands; the bullet is recycled either way.
    if (mobShooter) {
        mobShooter->RemoveMob();
    }
    Recycle();
}

Routine SnakeBody::MoveToTargetInSeconds(Ref<Transform> target, Vec3 p1, Vec3 p2, float duration, Ref<Wall> wall) {
    co_await Fly(target, p1, p2, duration);
    if (wall) {
        wall->Decrease();
    }
    Recycle();
}

Routine SnakeBody::MoveToTransformInSeconds(Ref<Transform> target, Vec3 p1, Vec3 p2, float duration,
                                            std::function<void()> callback) {
    co_await Fly(target, p1, p2, duration);
    // Calling an empty std::function would throw, so a bullet without a callback just lands.
    if (callback) {
        callback();
    }
    Recycle();
}

Routine SnakeBody::Fly(Ref<Transform> target, Vec3 p1, Vec3 p2, float duration) {
    const Vec3 p0 = transform.Position();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float t = elapsed / duration;
        // The end point is read anew each frame, so the curve bends after a moving target while
        // its start and control points stay put. The target therefore has to exist until the
        // bullet lands.
        const Vec3 p3 = target->Position();
        transform.SetPosition(Helpers::CalcBezierPos(p0, p1, p2, p3, t));
        // Turns the bullet's up axis along the curve's direction, so that it points the way it
        // flies.
        transform.SetRotation(FromToRotation(Axis::Up, Helpers::CalcBezierDeriv(p0, p1, p2, p3, t)));
        co_await NextFrame();
    }
}

} // namespace bw
