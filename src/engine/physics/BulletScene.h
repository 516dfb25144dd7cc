#pragma once

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderSet.h"

#include <btBulletDynamicsCommon.h>

#include <unordered_map>
#include <unordered_set>

namespace bw {

/// The Bullet shape for `shape`, about its own centre and axes.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ConvexShape& shape);
Bounds BoundsOf(const btCollisionObject& object);

/// Bullet's world. Besides the dynamic bodies it holds stand-ins for the solid colliders that have been near an awake
/// one; the rest of the scenery is never handed to it. Private to the physics layer.
class BulletScene final : private btOverlapFilterCallback {
public:
    explicit BulletScene(ColliderSet& colliders);
    ~BulletScene() override;

    /// The colliders stop being scenery until the body is removed. Bodies with the same user pointer do not collide.
    void AddBody(btRigidBody& body, std::span<Collider* const> parts);
    /// Also ends the body's joints. The parts may be gone already.
    void RemoveBody(btRigidBody& body, std::span<Collider* const> parts);
    void AddJoint(std::unique_ptr<btTypedConstraint> joint);
    /// Drops the collider's stand-in, if it has one, and wakes what rested on it.
    void Forget(const Collider& collider);

    /// `busy` holds all that the awake bodies can reach in this step.
    void Step(const Bounds& busy, float seconds);

private:
    struct StandIn {
        btCollisionObject object;
        std::unique_ptr<btCollisionShape> shape;
        const Collider* collider = nullptr;
        Vec3 size;
        std::uint32_t version = 0;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void Place(const ColliderSet::Entry& entry);
    void WakeAround(const btCollisionObject& object);

    ColliderSet& _colliders;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    std::vector<std::unique_ptr<btTypedConstraint>> _joints;
    // These two are never walked: the order of addresses must not get into the simulation.
    std::unordered_map<const Collider*, StandIn> _standIns;
    std::unordered_set<const Collider*> _bodyParts;
    std::vector<const StandIn*> _standInOrder;
};

} // namespace bw
