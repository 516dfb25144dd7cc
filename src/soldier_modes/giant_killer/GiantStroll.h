#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

#include <vector>

namespace bw {

/// Walks the giant on its object round a loop until it dies.
class GiantStroll final : public Component {
public:
    /// In its parent's space; the loop begins and ends where the giant stands.
    std::vector<Vec3> route;
    float speed = 1;

private:
    void OnStart() override {
        object.Require<Animator>().SetTrigger("walk");
        const Tween walk = TweenPath(transform, route, speed, {.isClosed = true, .isLocal = true, .lookAhead = 0.02F})
                               .SetSpeedBased()
                               .SetEase(Ease::Linear)
                               .SetLoops(LoopForever);
        object.Require<EnemyHealth>().OnEnemyDie.Subscribe(this, [walk] { walk.Kill(); });
    }
};

} // namespace bw
