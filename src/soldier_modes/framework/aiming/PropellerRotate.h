#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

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
        _spin = TweenLocalRotate(transform, _axis, _speed, RotateMode::LocalAxisAdd)
                    .SetEase(Ease::Linear)
                    .SetLoops(LoopForever);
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
