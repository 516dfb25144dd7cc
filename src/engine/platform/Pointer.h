#pragma once

#include "engine/math/Math.h"
#include "engine/scene/World.h"

#include <vector>

namespace bw {

/// The one finger or mouse pointer, in screen pixels from the bottom left. Its state holds for a whole frame. At most
/// one press or release is taken per frame, so even the quickest tap is seen as both.
///
///     if (const Pointer& pointer = Use<Pointer>(); pointer.WasPressed()) { Grab(pointer.Position()); }
class Pointer final : public Service {
public:
    enum class Action { Press, Move, Release };

    /// Queues what the window or the scripted player saw.
    void Push(Action action, Vec2 position) { _queue.push_back({action, position}); }

    bool IsDown() const { return _isDown; }
    bool WasPressed() const { return _isDown && !_wasDown; }
    bool WasReleased() const { return !_isDown && _wasDown; }
    Vec2 Position() const { return _position; }
    /// Movement since the last frame; zero in the frame of a press.
    Vec2 Delta() const { return _delta; }

private:
    struct Sample {
        Action action;
        Vec2 position;
    };

    void Tick(Phase phase) override;

    std::vector<Sample> _queue;
    Vec2 _position;
    Vec2 _delta;
    bool _isDown = false;
    bool _wasDown = false;
};

} // namespace bw
