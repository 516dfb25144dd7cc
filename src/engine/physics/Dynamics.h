#pragma once

#include "engine/physics/ColliderSet.h"

#include <memory>

namespace bw {

class BodyLink;
class BulletScene;

/// Moves the dynamic bodies: the solid ones through Bullet, which does not run at all while they sleep, and the rest
/// by plain integration. Private to the physics layer.
class Dynamics {
public:
    explicit Dynamics(ColliderSet& colliders);
    ~Dynamics();

    /// Takes on a dynamic body, or a kinematic one that is to be smoothed. Adding one again does nothing.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void OnColliderChanged(const Collider& collider);

    void BeginStep();
    void Simulate(float seconds);
    void Smooth(float fraction);

private:
    struct Mover {
        Rigidbody* body = nullptr;
        /// Null for a body that Bullet need not know.
        std::unique_ptr<BodyLink> link;
        bool needsLink = true;
        int depth = 0; ///< In the scene tree.
    };

    Mover* Find(const Rigidbody* body);
    void Relink();
    static void Fly(Rigidbody& body, float seconds);

    ColliderSet& _colliders;
    std::unique_ptr<BulletScene> _scene; ///< Made when first needed.
    std::vector<Mover> _movers;          ///< Solid parents come before their children.
    bool _isStepping = false;
};

} // namespace bw
