/*
 * Implements the handles through which callers steer tweens that `TweenPlayer` owns. Each setter
 * asks `State` for the live tween, changes it if there is one and returns a handle, so calls can
 * be chained. `Sequence` builds a timeline on top of this by handing other tweens to its own
 * state. The functions at the end work on a target's tweens through the player, or start new ones.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPlayer.h"

namespace bw {

Tween::Tween(TweenState& state) : _state(state) {}

TweenState* Tween::State() const {
    // A tween that is over can stay in the player's list until the end of its tick, so the state
    // being there is not enough.
    return _state && _state->IsActive() ? _state.Get() : nullptr;
}

Tween Tween::SetEase(Ease ease, float strength) const {
    if (TweenState* tween = State()) {
        tween->ease = ease;
        tween->easeStrength = strength;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* tween = State()) {
        tween->delay = seconds;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* tween = State()) {
        // A negative count becomes `LoopForever`, and 0 becomes 1, so a tween plays at least once.
        tween->loops = count < 0 ? LoopForever : std::max(count, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (TweenState* tween = State()) {
        tween->isUnscaled = unscaled;
    }
    return *this;
}

Tween Tween::SetSpeedBased() const {
    if (TweenState* tween = State()) {
        tween->isSpeedBased = true;
    }
    return *this;
}

Tween Tween::OnStart(const Object* owner, std::function<void()> callback) const {
    if (TweenState* tween = State()) {
        // Takes a watch on the owner at once, so the owner must not be null while the tween is
        // active.
        tween->onStart = {owner->Watched(), std::move(callback)};
    }
    return *this;
}

Tween Tween::OnUpdate(const Object* owner, std::function<void()> callback) const {
    if (TweenState* tween = State()) {
        tween->onUpdate = {owner->Watched(), std::move(callback)};
    }
    return *this;
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const {
    if (TweenState* tween = State()) {
        tween->onComplete = {owner->Watched(), std::move(callback)};
    }
    return *this;
}

Tween Tween::Pause() const {
    if (TweenState* tween = State()) {
        tween->isPaused = true;
    }
    return *this;
}

Tween Tween::Play() const {
    if (TweenState* tween = State()) {
        tween->isPaused = false;
    }
    return *this;
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

void Tween::Kill() const {
    if (TweenState* tween = State()) {
        // Only marks the tween; the player takes it off its list at the end of a tick. That makes
        // killing possible from within a tween's own callback.
        tween->isOver = true;
    }
}

void Tween::Complete() const {
    if (TweenState* tween = State()) {
        tween->Complete();
    }
}

void Tween::Rewind() const {
    if (TweenState* tween = State()) {
        tween->Rewind();
    }
}

Sequence::Sequence(const Object& target) : Tween(Use<TweenPlayer>().Add(target, 0)) {
    // The tweens inside bring their own eases. `OutQuad` here would bend the whole timeline as
    // well.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    if (TweenState* sequence = State()) {
        // Moves the join point to the present end first, so `Join` places this tween there, and
        // later joins start along with it.
        sequence->lastAppendStart = sequence->seconds;
    }
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(State() ? State()->lastAppendStart : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    // Does nothing if either side is over. Once adopted, the tween is advanced by the sequence and
    // no longer by the player.
    if (State() && tween.State()) {
        State()->Adopt(atSeconds, *tween.State());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* sequence = State()) {
        // The gap counts as the last thing appended. On a sequence of 2 seconds, an interval of
        // 0.5 makes a following `Join` start at 2 and an `Append` at 2.5.
        sequence->lastAppendStart = sequence->seconds;
        sequence->seconds += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The callback is the completion of a tween with no length. As that is appended like any
    // other, it moves the join point too.
    return State() ? Append(DelayedCall(State()->target, 0, std::move(callback))) : *this;
}

void KillTweens(const Object& target) {
    // Sets a mark instead of removing anything, so the player's list keeps its size while it is
    // being walked.
    Use<TweenPlayer>().ForEachOf(target, [](TweenState& tween) { tween.isOver = true; });
}

void RewindTweens(const Object& target) {
    Use<TweenPlayer>().ForEachOf(target, [](TweenState& tween) { tween.Rewind(); });
}

void CompleteTweens(const Object& target) {
    Use<TweenPlayer>().ForEachOf(target, [](TweenState& tween) { tween.Complete(); });
}

bool IsTweening(const Object& target) {
    bool found = false;
    // A tween inside a sequence is not found here; the sequence itself is, under its own target.
    Use<TweenPlayer>().ForEachOf(target, [&found](const TweenState&) { found = true; });
    return found;
}

// Takes the handle by value, so the waiting coroutine keeps its own copy and callers can pass a
// temporary.
Routine Finished(Tween tween) {
    co_await Until([&tween] { return !tween.IsActive(); });
}

Tween StartTween(const Object& target, float seconds, std::function<Motion()> begin) {
    TweenState& tween = Use<TweenPlayer>().Add(target, seconds);
    tween.begin = std::move(begin);
    return Tween(tween);
}

Tween DelayedCall(const Object* owner, float seconds, std::function<void()> callback) {
    // With no `begin` there is nothing to move: the time passes and the completion callback runs.
    // The owner is also the target, so it must not be null, and the call is dropped if it is
    // destroyed first.
    return StartTween(*owner, seconds, nullptr).OnComplete(owner, std::move(callback));
}

} // namespace bw
