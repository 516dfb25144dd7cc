#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

/// Slides its object across the track to the world x `_x` and back, until it is disabled.
class Patrol final : public Component {
public:
    float _x = 0;
    /// Seconds each way.
    float _time = 1;
    float _delay = 0;

private:
    void OnStart() override {
        _tween = TweenMoveX(transform, _x, _time).SetLoops(LoopForever, LoopType::Yoyo).SetDelay(_delay);
    }
    void OnDisable() override { _tween.Kill(); }

    Tween _tween;
};

} // namespace bw
