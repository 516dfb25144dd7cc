/*
 * Builds the tweens that move, turn, scale, punch and shake a transform. A `Channel` names the
 * value to change, so world and local variants share one implementation. Plain moves and scales go
 * through `TweenProperty`; the rest give `Drive` a shape, a function that receives the start value
 * when the tween begins and returns the value for each share. Punches and shakes also carry a
 * kind, by which a new one finds and rewinds a running one on the same transform.
 */
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlayer.h"

namespace bw {
namespace {

/// One value of a transform, by its getter and setter.
template <class T>
struct Channel {
    T (Transform::*get)() const;
    void (Transform::*set)(T);
};

constexpr Channel<Vec3> WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel<Vec3> LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel<Vec3> Scale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel<Quat> WorldRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Channel<Quat> LocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

// Names the value being swung, not the effect: punching and shaking the rotation are both
// `RotationWobble`, so either replaces the other.
enum WobbleKind { PositionWobble = 1, RotationWobble, ScaleWobble };

/// `shape` is given the start value and returns the value for each share of the way.
template <class T, class Shape>
std::function<Motion()> Drive(Transform& target, Channel<T> channel, Shape shape) {
    // Works in two stages. The outer function runs when the tween begins and reads the start value
    // then, not when the tween is made; the inner one writes a value for each share.
    return [&target, channel, shape] {
        return Motion{[&target, channel, valueAt = shape((target.*channel.get)())](float share) {
            (target.*channel.set)(valueAt(share));
        }};
    };
}

Tween TweenVector(Transform& target, Channel<Vec3> channel, Vec3 to, float seconds) {
    const auto get = [&target, channel] { return (target.*channel.get)(); };
    const auto set = [&target, channel](Vec3 value) { (target.*channel.set)(value); };
    return TweenProperty(target, get, set, to, seconds);
}

Tween TweenAxis(Transform& target, Channel<Vec3> channel, int axis, float to, float seconds) {
    const auto get = [&target, channel, axis] { return (target.*channel.get)()[axis]; };
    const auto set = [&target, channel, axis](float value) {
        // Reads the whole vector afresh at each step and replaces one component, so tweens of X
        // and Y can run on the same transform together without undoing each other.
        Vec3 vector = (target.*channel.get)();
        vector[axis] = value;
        (target.*channel.set)(vector);
    };
    return TweenProperty(target, get, set, to, seconds);
}

/// Unlike a slerp, it carries on past both ends.
auto ShortestTurn(Quat from, Quat to) {
    // The rotation that leads from `from` to `to` when applied after it.
    Quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation, but a negative w describes the long way
    // round. The small margin keeps rounding noise from flipping the direction of a half turn.
    turn = turn.w < -1e-6F ? -turn : turn;
    return [from, axis = Vec3(turn.x, turn.y, turn.z), angle = Angle(from, to)](float share) {
        // Scales the angle, so a share of 1.1 on a 90 degree turn gives 99 degrees, as the back
        // eases need.
        return AngleAxis(angle * share, axis) * from;
    };
}

Tween Turn(Transform& target, Channel<Quat> channel, Quat to, float seconds) {
    return StartTween(target, seconds, Drive(target, channel, [to](Quat from) { return ShortestTurn(from, to); }));
}

Tween Rotate(Transform& target, Channel<Quat> channel, Vec3 degrees, float seconds, RotateMode mode) {
    if (mode == RotateMode::Shortest) {
        return Turn(target, channel, Euler(degrees), seconds);
    }
    // `LocalAxisAdd` multiplies on the right, which turns about the object's own axes, and adding
    // (0, 720, 0) makes two full turns. `Beyond360` blends the angles as numbers: from 350 to 10
    // it passes 180 instead of taking the short 20 degrees.
    const auto shape = [degrees, mode](Quat from) {
        return [=, angles = EulerAngles(from)](float share) {
            return mode == RotateMode::LocalAxisAdd ? from * Euler(degrees * share)
                                                    : Euler(Interpolate(angles, degrees, share));
        };
    };
    return StartTween(target, seconds, Drive(target, channel, shape));
}

Tween Jump(Transform& target, Channel<Vec3> channel, Vec3 to, float power, int jumps, float seconds) {
    const auto shape = [=](Vec3 from) {
        return [=](float share) {
            // The progress within the present hop. With two jumps, a share of 0.25 is the middle
            // of the first hop and 0.5 is the landing. Fewer than one jump counts as one.
            const float hop = Repeat(share * static_cast<float>(std::max(jumps, 1)), 1);
            // The parabola is 0 at both ends of a hop and reaches `power` in the middle, where 4 *
            // 0.5 * 0.5 = 1. The height comes on top of the straight way to `to`.
            return Interpolate(from, to, share) + Axis::Up * (4 * power * hop * (1 - hop));
        };
    };
    return StartTween(target, seconds, Drive(target, channel, shape)).SetEase(Ease::Linear);
}

// This pair of overloads lets `Wobble` treat vectors and rotations alike; for a rotation the
// offset is in degrees about the resting object's own axes.
Vec3 Displaced(Vec3 value, Vec3 offset) {
    return value + offset;
}

Quat Displaced(Quat rotation, Vec3 degrees) {
    return rotation * Euler(degrees);
}

/// Swings out to each of `peaks` in turn and back, quickly at first.
template <class T>
Tween Wobble(Transform& target, Channel<T> channel, WobbleKind kind, const std::vector<Vec3>& peaks, float seconds) {
    auto& player = Use<TweenPlayer>();
    // Must happen before the new tween begins, as that reads its resting value from the transform.
    // A value caught in mid-swing would otherwise become the rest, and the object would creep away
    // a little with each punch.
    player.ForEachOf(target, [kind](TweenState& running) {
        if (running.exclusiveKind == kind) {
            running.Rewind();
        }
    });
    TweenState& tween = player.Add(target, seconds);
    tween.exclusiveKind = kind;
    // The power curve below already does the easing, quick at first.
    tween.ease = Ease::Linear;
    tween.begin = Drive(target, channel, [peaks](T rest) {
        return [peaks, rest](float share) {
            // The whole part selects the peak and the fraction is the progress of that swing. With
            // four peaks a share of 0.5 gives about 2.55, so half the time covers more than half
            // of the swings.
            const float swings = std::pow(Clamp01(share), 0.65F) * static_cast<float>(peaks.size());
            const auto swing = static_cast<std::size_t>(swings);
            // The sine is 0 at both ends of a swing, so the value passes through rest between
            // peaks. At a share of 1 the index equals the number of peaks, and the exact resting
            // value is returned.
            return swing < peaks.size() ? Displaced(rest, peaks[swing] * std::sin(Repeat(swings, 1) * Pi)) : rest;
        };
    });
    return Tween(tween);
}

/// How strong each swing is, from 1 down towards 0.
std::vector<float> FadingSwings(float seconds, int vibrato) {
    // Half a second at a vibrato of 10 gives 5 - 1 = 4 swings, with strengths 1, 0.75, 0.5 and
    // 0.25. There is at least one, however short the time, so the list is never empty.
    std::vector<float> strengths(std::max(1, static_cast<int>(seconds * static_cast<float>(vibrato)) - 1));
    for (std::size_t i = 0; i < strengths.size(); ++i) {
        strengths[i] = 1 - static_cast<float>(i) / static_cast<float>(strengths.size());
    }
    return strengths;
}

std::vector<Vec3> PunchPeaks(Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> peaks;
    for (const float strength : FadingSwings(seconds, vibrato)) {
        // The number of peaks so far tells the side: even ones follow the punch, odd ones go
        // against it. With four swings, a punch of 1 and an elasticity of 0.5 the peaks are 1,
        // -0.375, 0.5 and -0.125.
        peaks.push_back(punch * strength * (peaks.size() % 2 == 0 ? 1 : -elasticity));
    }
    return peaks;
}

} // namespace

Tween TweenMove(Transform& target, Vec3 to, float seconds) {
    return TweenVector(target, WorldPosition, to, seconds);
}

Tween TweenMoveX(Transform& target, float to, float seconds) {
    return TweenAxis(target, WorldPosition, 0, to, seconds);
}

Tween TweenMoveY(Transform& target, float to, float seconds) {
    return TweenAxis(target, WorldPosition, 1, to, seconds);
}

Tween TweenMoveZ(Transform& target, float to, float seconds) {
    return TweenAxis(target, WorldPosition, 2, to, seconds);
}

Tween TweenLocalMove(Transform& target, Vec3 to, float seconds) {
    return TweenVector(target, LocalPosition, to, seconds);
}

Tween TweenLocalMoveX(Transform& target, float to, float seconds) {
    return TweenAxis(target, LocalPosition, 0, to, seconds);
}

Tween TweenLocalMoveY(Transform& target, float to, float seconds) {
    return TweenAxis(target, LocalPosition, 1, to, seconds);
}

Tween TweenLocalMoveZ(Transform& target, float to, float seconds) {
    return TweenAxis(target, LocalPosition, 2, to, seconds);
}

Tween TweenScale(Transform& target, Vec3 to, float seconds) {
    return TweenVector(target, Scale, to, seconds);
}

Tween TweenScaleY(Transform& target, float to, float seconds) {
    return TweenAxis(target, Scale, 1, to, seconds);
}

Tween TweenScale(Transform& target, float to, float seconds) {
    return TweenScale(target, Vec3(to), seconds);
}

Tween TweenRotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode) {
    return Rotate(target, WorldRotation, degrees, seconds, mode);
}

Tween TweenRotation(Transform& target, Quat to, float seconds) {
    return Turn(target, WorldRotation, to, seconds);
}

Tween TweenJump(Transform& target, Vec3 to, float power, int jumps, float seconds) {
    return Jump(target, WorldPosition, to, power, jumps, seconds);
}

Tween TweenLocalRotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode) {
    return Rotate(target, LocalRotation, degrees, seconds, mode);
}

Tween TweenLocalJump(Transform& target, Vec3 to, float power, int jumps, float seconds) {
    return Jump(target, LocalPosition, to, power, jumps, seconds);
}

// The peaks are worked out at the call, the resting position only when the tween begins. As the
// position is local, the parent may move meanwhile.
Tween TweenPunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(target, LocalPosition, PositionWobble, PunchPeaks(punch, seconds, vibrato, elasticity), seconds);
}

Tween TweenPunchRotation(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(target, LocalRotation, RotationWobble, PunchPeaks(punch, seconds, vibrato, elasticity), seconds);
}

Tween TweenPunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(target, Scale, ScaleWobble, PunchPeaks(punch, seconds, vibrato, elasticity), seconds);
}

Tween TweenShakeRotation(Transform& target, Vec3 strength, float seconds, int vibrato) {
    std::vector<Vec3> peaks;
    for (const float fade : FadingSwings(seconds, vibrato)) {
        // The product is taken axis by axis, so a strength of (0, 0, 5) shakes about z alone. The
        // directions are drawn at the call and stay the same for the life of the tween.
        peaks.push_back(Random::Stream().OnUnitSphere() * strength * fade);
    }
    return Wobble(target, LocalRotation, RotationWobble, peaks, seconds);
}

Tween TweenLookAt(Transform& target, Vec3 point, float seconds, bool yawOnly) {
    const auto shape = [&target, point, yawOnly](Quat from) {
        // Worked out once, when the tween begins, so later movement of the object does not change
        // the goal. `yawOnly` drops the difference in height to keep the view level.
        const Vec3 direction = Normalized((point - target.Position()) * Vec3(1, yawOnly ? 0 : 1, 1));
        // Without a direction, as when the object is at the point, the goal is the present
        // rotation and nothing turns.
        return ShortestTurn(from, direction == Vec3() ? from : LookRotation(direction));
    };
    return StartTween(target, seconds, Drive(target, WorldRotation, shape));
}

} // namespace bw
