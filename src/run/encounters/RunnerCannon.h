#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class ClipPlayer;
class ParticleSystem;
class Rigidbody;
class Text;

/// A cannon that the formation loads with its own bullets, and whose ball then clears the way.
class RunnerCannon final : public Component {
public:
    Ref<Transform> bulletEndPoint;
    /// The ball: built inactive, and not under this object, which recoils. It stays where it lands, unseen.
    Ref<Rigidbody> bulletRb;
    Ref<Text> requiredBulletLabel;
    Ref<SceneObject> sign;
    Ref<ClipPlayer> animation;
    Ref<ParticleSystem> muzzleFlash;
    float moveDuration = 1;
    int requiredBullet = 0;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;

    /// A bullet has landed in it.
    void GetBullet();
    void FireCannon();
    Routine MoveTowardsPosition();
};

/// The cannon's ball. It does away with whatever it touches, so its layer must meet only the track's pieces.
class RunnerCannonBullet final : public Component {
public:
    /// Plays by itself, and destroys itself afterwards.
    Template<> destroyParticle;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace bw
