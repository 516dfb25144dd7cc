#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

/// Adds `degrees` about the target's own axes every `seconds`, for ever. Several spins on one target add up.
inline Tween SpinForever(Transform& target, Vec3 degrees, float seconds) {
    return TweenLocalRotate(target, degrees, seconds, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(LoopForever, LoopType::Incremental);
}

/// Spins its object for ever.
class PropellerRotate final : public Component {
public:
    /// The degrees of one turn, about the object's own axes.
    Vec3 _axis{0, 360, 0};
    /// The seconds that one turn takes.
    float _speed = 0.25F;
    bool _autoStart = false;

    void StartRotate() {
        _spin.Kill();
        _spin = SpinForever(transform, _axis, _speed);
    }

private:
    void OnCreate() override {
        if (_autoStart) {
            StartRotate();
        }
    }

    Tween _spin;
};

} // namespace bw
