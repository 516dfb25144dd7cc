#include "engine/physics/BulletScene.h"

#include "engine/physics/ConvexHull.h"

namespace bw {
namespace {

/// Bullet cannot work with anything thinner.
constexpr float LeastHalfSize = 0.05F;
/// Bullet grows a hull by this much, so it is shrunk first: pieces cut from one whole must not start overlapping.
constexpr float HullMargin = 0.03F;
// Bullet multiplies the values of the two that touch, so with 1 here a body keeps its own: a
// friction of 0.4 stays 0.4.
constexpr float SceneryFriction = 1;
constexpr float SceneryBounciness = 1;
/// Slower collisions do not bounce.
constexpr float LeastBounceSpeed = 3;
constexpr float SizeTolerance = 0.01F;

std::unique_ptr<btCollisionShape> MakeHull(const ConvexShape& shape, Vec3 halfSize) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The sign keeps a mirrored hull mirrored. A half size of 0.5 puts the corners within 0.47,
    // and the margin makes up the rest. The caller's least half size of 0.05 leaves 0.02 here, so
    // the scale cannot turn negative by itself.
    const Vec3 scale = glm::sign(shape.hullScale) * (halfSize - HullMargin) / shape.hull->halfSize;
    for (const Vec3& corner : shape.hull->corners) {
        // `false` puts off the bounding box, which is worked out once below, after the margin that
        // it includes.
        hull->addPoint(ToBullet(corner * scale), false);
    }
    hull->setMargin(HullMargin);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MakeRound(Vec3 halfLength, float radius) {
    // At most one axis has a length. Bullet's height runs between the centres of the caps: a half
    // length of 0.5 with a radius of 0.2 gives a height of 1, and 1.4 from end to end.
    if (halfLength.x > 0) {
        return std::make_unique<btCapsuleShapeX>(radius, 2 * halfLength.x);
    }
    if (halfLength.y > 0) {
        return std::make_unique<btCapsuleShape>(radius, 2 * halfLength.y);
    }
    if (halfLength.z > 0) {
        return std::make_unique<btCapsuleShapeZ>(radius, 2 * halfLength.z);
    }
    return std::make_unique<btSphereShape>(radius);
}

/// The usual pools take megabytes, and setting them up would stall the frame of the first kill. Beyond these, Bullet
/// uses the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int PooledPairs = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return pools;
}

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<const btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

} // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const ConvexShape& shape) {
    if (shape.radius > 0) {
        return MakeRound(shape.halfSize, std::max(shape.radius, LeastHalfSize));
    }
    const Vec3 halfSize = glm::max(shape.halfSize, LeastHalfSize);
    return shape.hull ? MakeHull(shape, halfSize) : std::make_unique<btBoxShape>(ToBullet(halfSize));
}

Bounds BoundsOf(const btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

BulletScene::BulletScene(ColliderSet& colliders) : _colliders(colliders), _configuration(SmallPools()) {
    _world.getPairCache()->setOverlapFilterCallback(this);
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_restitutionVelocityThreshold = LeastBounceSpeed;
}

BulletScene::~BulletScene() {
    while (!_standInOrder.empty()) {
        Forget(*_standInOrder.back()->collider);
    }
}

void BulletScene::AddBody(btRigidBody& body, std::span<Collider* const> parts) {
    for (const Collider* part : parts) {
        Forget(*part);
        _bodyParts.insert(part);
    }
    // Set before the body is added, as Bullet may call the collision filter at once, and that
    // reads the layer from here.
    body.setUserIndex(parts.front()->object.GetLayer());
    _world.addRigidBody(&body);
}

void BulletScene::RemoveBody(btRigidBody& body, std::span<Collider* const> parts) {
    std::erase_if(_joints, [&](const std::unique_ptr<btTypedConstraint>& joint) {
        const bool isEnded = &joint->getRigidBodyA() == &body || &joint->getRigidBodyB() == &body;
        if (isEnded) {
            _world.removeConstraint(joint.get());
        }
        return isEnded;
    });
    for (const Collider* part : parts) {
        _bodyParts.erase(part);
    }
    WakeAround(body);
    _world.removeRigidBody(&body);
}

void BulletScene::AddJoint(std::unique_ptr<btTypedConstraint> joint) {
    // Only a joint that keeps its two bodies from colliding is listed on them.
    _world.addConstraint(joint.get(), true);
    _joints.push_back(std::move(joint));
}

void BulletScene::Forget(const Collider& collider) {
    if (const auto found = _standIns.find(&collider); found != _standIns.end()) {
        WakeAround(found->second.object);
        _world.removeCollisionObject(&found->second.object);
        std::erase(_standInOrder, &found->second);
        _standIns.erase(found);
    }
}

void BulletScene::Step(const Bounds& busy, float seconds) {
    _colliders.ForEach(AllLayers, false, [&](const ColliderSet::Entry& entry) {
        if (Intersects(busy, entry.Box()) && !_bodyParts.contains(entry.collider)) {
            Place(entry);
        }
    });
    // One that has moved and was not placed again is out of everyone's reach.
    for (std::size_t i = _standInOrder.size(); i-- > 0;) {
        if (const StandIn& standIn = *_standInOrder[i]; standIn.version != standIn.collider->transform.Version()) {
            Forget(*standIn.collider);
        }
    }
    // With 0 substeps, Bullet makes a single step of exactly this length.
    _world.stepSimulation(seconds, 0);
}

bool BulletScene::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    // All scenery has the same, null, user pointer.
    return first.getUserPointer() != second.getUserPointer() &&
           (_colliders.LayersMet(first.getUserIndex()) & MaskOf(second.getUserIndex())) != 0;
}

void BulletScene::Place(const ColliderSet::Entry& entry) {
    const Collider& collider = *entry.collider;
    auto found = _standIns.find(&collider);
    if (found != _standIns.end() && found->second.version == entry.version) {
        return;
    }
    const ConvexShape shape = collider.WorldShape();
    const Vec3 size = shape.halfSize + shape.radius;
    if (found != _standIns.end() && glm::distance(found->second.size, size) > SizeTolerance) {
        Forget(collider);
    }

    // Bullet and `_standInOrder` hold on to this address. It stays good until the entry is erased,
    // as an unordered_map does not move its elements.
    StandIn& standIn = _standIns[&collider];
    standIn.version = entry.version;
    standIn.object.setWorldTransform(ToBullet(shape.center, shape.rotation));
    if (standIn.shape) {
        _world.updateSingleAabb(&standIn.object);
        return;
    }
    standIn.collider = &collider;
    standIn.size = size;
    standIn.shape = MakeBulletShape(shape);
    standIn.object.setCollisionShape(standIn.shape.get());
    standIn.object.setFriction(SceneryFriction);
    standIn.object.setRestitution(SceneryBounciness);
    standIn.object.setUserIndex(collider.object.GetLayer());
    // Bullet passes over inactive objects when it refreshes boxes, and skips pairs in which
    // neither is active.
    standIn.object.setActivationState(ISLAND_SLEEPING);
    _world.addCollisionObject(&standIn.object);
    _standInOrder.push_back(&standIn);
}

// Reads the box that the broadphase holds, so the object must still be in the world: callers wake
// first and remove after.
void BulletScene::WakeAround(const btCollisionObject& object) {
    Waker waker;
    _broadphase.aabbTest(object.getBroadphaseHandle()->m_aabbMin, object.getBroadphaseHandle()->m_aabbMax, waker);
}

} // namespace bw
