#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace bw {

/// One tween or sequence behind a `Tween` handle. `TweenPlayer` owns it; a sequence shares its members.
class TweenState final : public Object, public std::enable_shared_from_this<TweenState> {
public:
    struct Callback {
        Watch owner;
        std::function<void()> call;

        void operator()() const;
    };

    struct Member {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !isOver && targetWatch.IsAlive(); }
    bool Targets(const Object& object) const { return target == &object && IsActive(); }
    /// With the delay and all loops; an endless tween counts one loop.
    float TotalSeconds() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

    void Advance(float deltaTime);
    void Complete();
    void Rewind();
    /// Takes a tween out of the player's hands and onto this timeline.
    void Adopt(float start, TweenState& tween);

    const Object* target = nullptr;
    Watch targetWatch;
    /// Tweens of one target and one kind above 0 exclude each other.
    int exclusiveKind = 0;
    std::function<Motion()> begin;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float easeStrength = DefaultOvershoot;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Callback onStart, onUpdate, onComplete;
    float lastAppendStart = 0;
    bool isUnscaled = false;
    bool isSpeedBased = false;
    bool isPaused = false;
    bool isNested = false;
    bool isOver = false;

private:
    /// Shows the state `time` seconds after the tween was started, and says whether that is its end.
    bool Seek(double time, bool withCallbacks);
    void Begin(bool withCallbacks);
    void Show(int loop, float progress, bool withCallbacks);
    void SeekMembers(float time, bool withCallbacks);

    Motion _motion;
    std::vector<Member> _members;
    double _time = 0;
    float _timelineTime = 0;
    int _loop = 0;
    bool _hasBegun = false;
    bool _isAtEnd = false;
};

} // namespace bw
