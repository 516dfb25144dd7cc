/*
 * Plays a tween by position: Advance adds the frame time, and Seek works out which loop and
 * progress belong to the total. Show eases that progress, hands it to the motion and moves the
 * playhead of a sequence, whose members are sought the same way. Begin comes before the first
 * Show, since it supplies the motion and may change the length.
 */
#include "engine/tween/TweenState.h"

#include <ranges>

namespace bw {
namespace {

/// Summed frame times fall a hair short of the round figure they should reach.
constexpr double TimeTolerance = 1e-5;

} // namespace

void TweenState::Callback::operator()() const {
    if (call && owner.IsAlive()) {
        call();
    }
}

void TweenState::Advance(float deltaTime) {
    // A callback raised inside Seek may have ended the tween, which must then not complete as
    // well.
    if (Seek(_time + deltaTime, true) && IsActive()) {
        isOver = true;
        onComplete();
    }
}

void TweenState::Complete() {
    if (loops != LoopForever) {
        // A speed-based tween learns its length only in Begin, so that must come before
        // TotalSeconds.
        Begin(true);
        Advance(TotalSeconds());
    }
    isOver = true;
}

void TweenState::Rewind() {
    // Show does nothing once the tween is over, so the flag is set after this.
    Seek(-1, false);
    isOver = true;
}

void TweenState::Adopt(float start, TweenState& tween) {
    tween.isNested = true;
    tween.loops = std::max(tween.loops, 1);
    const auto later = std::ranges::upper_bound(_members, start, {}, &Member::start);
    _members.insert(later, {start, tween.shared_from_this()});
    seconds = std::max(seconds, start + tween.TotalSeconds());
}

bool TweenState::Seek(double time, bool withCallbacks) {
    _time = time;
    const double played = time - delay + TimeTolerance;
    if (played < 0) {
        if (_hasBegun) {
            _loop = 0;
            Show(0, 0, false);
            SeekMembers(-1, false);
        }
        return false;
    }

    Begin(withCallbacks);
    const bool isEndless = loops == LoopForever;
    // With 3 loops of 2 seconds and no delay, time 5 gives about 2.5 cycles: loop 2, progress 0.5.
    // A finite tween of no length counts all its loops as played and ends at once.
    const double cycles = seconds > 0 ? played / seconds : (isEndless ? 0 : loops);
    const bool isEnd = !isEndless && cycles >= loops;
    const int loop = isEnd ? loops - 1 : static_cast<int>(cycles);
    if (loop > _loop) {
        // A long frame may skip the end of the old loop, so it is shown before the new one.
        Show(_loop, 1, withCallbacks);
        if (loopType != LoopType::Yoyo) {
            SeekMembers(-1, false);
        }
    }
    _loop = loop;
    Show(loop, isEnd ? 1 : static_cast<float>(cycles - loop), withCallbacks);
    if (withCallbacks && IsActive()) {
        onUpdate();
    }
    return isEnd;
}

void TweenState::Begin(bool withCallbacks) {
    if (std::exchange(_hasBegun, true)) {
        return;
    }
    if (withCallbacks) {
        onStart();
    }
    if (begin) {
        _motion = begin();
    }
    // Until here `seconds` holds a speed: a length of 300 at 150 per second becomes 2 seconds.
    if (isSpeedBased && seconds > 0) {
        seconds = _motion.length / seconds;
    }
}

void TweenState::Show(int loop, float progress, bool withCallbacks) {
    if (!IsActive()) {
        return;
    }
    const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float t = isReturning ? 1 - progress : progress;
    const float share = (t == 0 || t == 1) && ease != Ease::InFlash ? t : Eased(ease, t, easeStrength);
    if (_motion.apply) {
        _motion.apply(loopType == LoopType::Incremental ? share + static_cast<float>(loop) : share);
    }
    SeekMembers(share * seconds, withCallbacks);
}

void TweenState::SeekMembers(float time, bool withCallbacks) {
    // Members that the playhead did not touch are left alone, so that a later one keeps what it wrote.
    const float before = std::exchange(_timelineTime, time);
    if (time < before) {
        // Going backwards, the earliest member writes last, so its value is the one that stays.
        for (const Member& member : std::views::reverse(_members)) {
            TweenState& tween = *member.tween;
            if (tween.IsActive() && member.start <= before && time < member.start + tween.TotalSeconds()) {
                tween._isAtEnd = tween.Seek(time - member.start, false);
            }
        }
        return;
    }
    for (std::size_t i = 0; i < _members.size() && IsActive(); ++i) {
        TweenState& tween = *_members[i].tween;
        // A member that reached its end is not sought again until a backward seek clears the flag.
        if (tween.IsActive() && !tween._isAtEnd && time + TimeTolerance >= _members[i].start) {
            tween._isAtEnd = tween.Seek(time - _members[i].start, withCallbacks);
            if (tween._isAtEnd && withCallbacks) {
                tween.onComplete();
            }
        }
    }
}

} // namespace bw
