/*
 * Replays queued pointer samples into one steady state per frame.
 */
#include "engine/platform/Pointer.h"

namespace bw {

void Pointer::Tick(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    const Vec2 before = _position;
    _wasDown = _isDown;
    auto next = _queue.begin();
    // Stops after the sample that flips _isDown: of Press, Move, Release, one frame takes Press
    // and the next the other two.
    for (; next != _queue.end() && _isDown == _wasDown; ++next) {
        _position = next->position;
        _isDown = next->action == Action::Move ? _isDown : next->action == Action::Press;
    }
    _queue.erase(_queue.begin(), next);
    _delta = WasPressed() ? Vec2() : _position - before;
}

} // namespace bw
