#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <type_traits>

namespace bw {

class Transform;
class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int LoopForever = -1;

/// Refers to a running tween. Empty by default and once the tween is over, when every call does nothing.
///
///     TweenScale(transform, 1.0F, 0.4F).SetEase(Ease::OutBack).OnComplete(this, [this] { Open(); });
///     _speedTween = TweenValue(*this, _speed, 0.0F, 1);
///     co_await Finished(TweenMove(transform, goal, 0.3F));
///
/// A tween eases `OutQuad` unless told otherwise, takes its start value when it begins (after any delay), goes on
/// while its target is inactive, and ends without completing when its target is destroyed.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    Tween SetEase(Ease ease, float strength = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    /// The duration given is a speed in units per second instead.
    Tween SetSpeedBased() const;

    /// Callbacks are skipped once their owner is gone. Each replaces the one set before.
    Tween OnStart(const Object* owner, std::function<void()> callback) const;
    Tween OnUpdate(const Object* owner, std::function<void()> callback) const;
    Tween OnComplete(const Object* owner, std::function<void()> callback) const;

    /// Not yet completed or killed; a paused tween is active.
    bool IsActive() const;
    Tween Pause() const;
    Tween Play() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and runs the completion callback. An endless loop is killed.
    void Complete() const;
    /// Puts the start value back and ends without completing.
    void Rewind() const;

protected:
    friend class Sequence;

    /// Null once the tween is over.
    TweenState* State() const;

private:
    Ref<TweenState> _state;
};

/// Tweens on one timeline, controlled as one; `target` is what it ends with and is killed by. Linear by default.
///
///     Sequence(*this).Append(TweenMove(a, up, 1)).Join(TweenScale(a, 2.0F, 1)).AppendInterval(0.5F).SetLoops(2);
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& target);

    /// After everything so far. Set the tween's delay and loops before handing it over.
    Sequence Append(const Tween& tween) const;
    /// Together with the tween appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// The callback belongs to the sequence's target.
    Sequence AppendCallback(std::function<void()> callback) const;
};

/// By the target that the tween was made with: the transform, for the transform tweens below.
void KillTweens(const Object& target);
void RewindTweens(const Object& target);
void CompleteTweens(const Object& target);
bool IsTweening(const Object& target);

/// Waits for the tween to complete or be killed.
Routine Finished(Tween tween);

/// What a tween does once it has begun.
struct Motion {
    /// Takes the eased share of the way, which leaves [0, 1] in overshoots and incremental loops.
    std::function<void(float share)> apply;
    /// The length of the way, for speed-based tweens.
    float length = 1;
};

/// The general form: `begin` is called when the tween begins, to read the start value.
Tween StartTween(const Object& target, float seconds, std::function<Motion()> begin);

template <class T>
T Interpolate(T from, T to, float share) {
    if constexpr (std::is_same_v<T, Color>) {
        return Lerp(from, to, share);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llround(from + (static_cast<double>(to) - from) * share));
    } else {
        return share == 1 ? to : from + (to - from) * share;
    }
}

/// Tweens what `get` reads and `set` writes: a float, an int, a vector or a colour. Both belong to `target`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenProperty(const Object& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return StartTween(target, seconds, [=] {
        const T from = get();
        Motion motion{[=](float share) { set(Interpolate(from, to, share)); }};
        if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
            motion.length = glm::distance(from, to);
        }
        return motion;
    });
}

/// Tweens a field of `target`.
template <class T>
Tween TweenValue(const Object& target, T& field, std::type_identity_t<T> to, float seconds) {
    return TweenProperty(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// Hands `set` each value between two given ones.
template <class T, class Set>
Tween TweenFromTo(const Object& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return TweenProperty(
        target, [from] { return from; }, std::move(set), to, seconds);
}

/// Calls back after a time, even if the owner's object is inactive by then.
Tween DelayedCall(const Object* owner, float seconds, std::function<void()> callback);

// Tweens of a transform, which is their target.

Tween TweenMove(Transform& target, Vec3 to, float seconds);
Tween TweenMoveX(Transform& target, float to, float seconds);
Tween TweenMoveY(Transform& target, float to, float seconds);
Tween TweenMoveZ(Transform& target, float to, float seconds);
Tween TweenLocalMove(Transform& target, Vec3 to, float seconds);
Tween TweenLocalMoveX(Transform& target, float to, float seconds);
Tween TweenLocalMoveY(Transform& target, float to, float seconds);
Tween TweenLocalMoveZ(Transform& target, float to, float seconds);

Tween TweenScale(Transform& target, Vec3 to, float seconds);
Tween TweenScale(Transform& target, float to, float seconds);
Tween TweenScaleY(Transform& target, float to, float seconds);

enum class RotateMode {
    Shortest,
    Beyond360,    ///< Angle by angle, from the present ones in [0, 360) to the given ones as they stand.
    LocalAxisAdd, ///< Turns by the given angles about the object's own axes.
};
Tween TweenRotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(Transform& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween TweenRotation(Transform& target, Quat to, float seconds);
/// With `yawOnly` the object stays level.
Tween TweenLookAt(Transform& target, Vec3 point, float seconds, bool yawOnly = false);

/// Hops `jumps` times, `power` high. Linear by default.
Tween TweenJump(Transform& target, Vec3 to, float power, int jumps, float seconds);
Tween TweenLocalJump(Transform& target, Vec3 to, float power, int jumps, float seconds);

/// Swings a local value out by `punch` and back, about `vibrato` times a second but at least once; `elasticity` is
/// how far it swings to the other side. A new punch rewinds a running one of its kind, so values never drift.
Tween TweenPunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jolts the local rotation in random directions, by up to `strength` degrees and fading out.
Tween TweenShakeRotation(Transform& target, Vec3 strength, float seconds, int vibrato = 10);

struct PathOptions {
    bool isClosed = false;
    bool isLocal = false;
    /// Straight lines between the points instead of a Catmull-Rom curve.
    bool isStraight = false;
    /// Above 0, the object faces the point this share of the path ahead.
    float lookAhead = 0;
    /// Subdivisions of each segment, by which the speed is kept even.
    int resolution = 10;
};
/// From the object's position through the points.
Tween TweenPath(Transform& target, std::vector<Vec3> points, float seconds, PathOptions options = {});

} // namespace bw
