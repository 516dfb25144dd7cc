#pragma once

#include "engine/scene/Component.h"

namespace bw {

class SpriteRenderer;
class Text;

/// An enemy tower that a formation within its range must shoot down. It sinks a little with each hit.
class RunnerTower final : public Component {
public:
    Ref<Transform> shootingPoint;
    Ref<Transform> towerTransform;
    /// Where the tower would be after its last hit.
    Ref<Transform> endPosition;
    Ref<SpriteRenderer> range;
    Ref<Text> requiredBulletLabel;
    int requiredBullet = 0;
    /// Built hidden.
    Ref<SceneObject> dustParticle;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;

    /// A bullet has landed.
    void ShortenTower();

    int initialRequiredBullet = 0;
    Vec3 initialPosition;
};

} // namespace bw
