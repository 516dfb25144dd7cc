/*
 * Flies a tracer along a cubic Bezier curve and deals its damage when the time is up, without
 * testing for contact. The two inner control points are fixed at launch, while the end point
 * follows the target.
 */
#include "soldier_modes/anti_air/AntiAirBullet.h"

#include "core/util/Helpers.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "soldier_modes/anti_air/Aircraft.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {
namespace {

constexpr float FirstControlShare = 0.35F;
constexpr float SecondControlShare = 0.7F;
constexpr float HeightJitter = 1.5F;
constexpr float WidestSwing = 16;

// Drawn separately for each control point, so shots from the same barrel take different curves. A
// height of 2 gives a lift of 0.5 to 3.5, with 0 to 16 units of swing to the side.
Vec3 Swerve(float height, Vec3 side) {
    const float up = height + Random::Range(-HeightJitter, HeightJitter);
    return Axis::Up * up + side * Random::Range(0.0F, WidestSwing);
}

} // namespace

// The bullet must already stand at its barrel, because the curve starts from its current position.
void AntiAirBullet::MoveToTarget(Transform& target, Aircraft& aircraft, float duration, Vec3 side, float damageBy) {
    StartRoutine(MoveToTargetInSeconds(target, aircraft, duration, side, damageBy));
}

Routine AntiAirBullet::MoveToTargetInSeconds(Ref<Transform> target, Ref<Aircraft> aircraft, float duration, Vec3 side,
                                             float damage) {
    const Vec3 p0 = transform.Position();
    // For a target 100 units away, the control points sit 35 and 70 units along the straight line
    // before they are swerved.
    const Vec3 p1 = Lerp(p0, target->Position(), FirstControlShare) + Swerve(P1_y, side);
    const Vec3 p2 = Lerp(p0, target->Position(), SecondControlShare) + Swerve(P2_y, side);
    // A duration of zero skips the flight, and the damage lands at once.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float t = elapsed / duration;
        transform.SetPosition(Helpers::CalcBezierPos(p0, p1, p2, target->Position(), t));
        transform.SetRotation(LookRotation(Helpers::CalcBezierDeriv(p0, p1, p2, target->Position(), t)));
        co_await NextFrame();
    }
    // The fraction is dropped, so 12.7 damage counts as 12.
    aircraft->object.Require<EnemyHealth>().TakeDamage(std::trunc(damage));
    // This clears its trail too.
    object.SetActive(false);
}

} // namespace bw
