/*
 * Couples one Rigidbody to a Bullet body. Before a step, Push hands over the moves, velocities and
 * spin impulses that the game has set, and returns the box the body can reach; after it, Pull
 * writes the resulting pose and velocities back. The transform's version, noted when the two
 * agree, tells a move by the game from one made by Pull. Bullet puts a body's origin at its centre
 * of mass, so poses are shifted by `_centerOffset` on the way over and back.
 */
#include "engine/physics/BodyLink.h"

#include "engine/physics/RagdollJoint.h"

namespace bw {
namespace {

constexpr float TopSpeed = 90;
constexpr float TopSpin = 12;
/// Thin limbs and shards jitter less when they are harder to turn than they should be.
constexpr float InertiaBoost = 2;
/// A body that moves farther than this in a step is swept, so that it cannot pass through the ground.
constexpr float LongestPlainStep = 0.5F;
constexpr float ReachMargin = 0.5F;

constexpr float SleepSpeed = 0.7F;
constexpr float SleepSpin = 1;
constexpr float SecondsToSleep = 0.5F;
/// A body that has been awake this long and is slow is braked, or round things would roll for ever.
constexpr float RestlessSeconds = 2;
constexpr float RestlessSpeed = 6;
constexpr float RestlessDrag = 4;
/// A body that has fallen this far has left the world, and stops.
constexpr float LongestFall = 300;

// Smaller differences between the transform and Bullet are ignored. The second is on the dot
// product of two quaternions, and comes to about half a degree.
constexpr float PositionTolerance = 0.01F;
constexpr float RotationTolerance = 1e-5F;

Vec3 Limited(Vec3 vector, float limit) {
    const float length = glm::length(vector);
    return length > limit ? vector * (limit / length) : vector;
}

/// The body that a ragdoll hangs from in the end.
Rigidbody& RootOf(Rigidbody& body) {
    // Climbs from joint to joint: for a hand hung from an arm that is hung from a chest, it gives
    // the chest.
    const auto* joint = body.object.Get<RagdollJoint>();
    return joint && joint->connectedBody ? RootOf(*joint->connectedBody) : body;
}

} // namespace

// BuildShape runs while `_bullet` is being initialised, and uses `_body`, `_parts`, `_shapes` and
// `_centerOffset`, so these must stay declared before it.
BodyLink::BodyLink(BulletScene& scene, Rigidbody& body, std::vector<Collider*> parts)
    : _scene(scene), _body(body), _parts(std::move(parts)),
      _centerOffset(body.transform.InverseTransformDirection(body.CenterOfMass() - body.transform.Position())),
      _bullet(body.mass, nullptr, BuildShape()), _version(body.transform.Version()),
      _startHeight(body.transform.Position().y) {
    btVector3 inertia;
    _bullet.getCollisionShape()->calculateLocalInertia(body.mass, inertia);
    _bullet.setMassProps(body.mass, inertia * InertiaBoost);
    // Comes after the mass, because setting the pose also works out the inertia in world axes.
    _bullet.setCenterOfMassTransform(PoseFromTransform());
    _bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _bullet.setFriction(body.friction);
    _bullet.setRestitution(body.bounciness);
    _bullet.setSleepingThresholds(SleepSpeed, SleepSpin);
    // Bodies with the same root share this pointer, which keeps the limbs of one ragdoll from
    // colliding with each other.
    _bullet.setUserPointer(&RootOf(body));

    const ConvexShape main = _parts.front()->WorldShape();
    const float thinnest = std::min({main.halfSize.x, main.halfSize.y, main.halfSize.z}) + main.radius;
    _bullet.setCcdMotionThreshold(std::max(thinnest, LongestPlainStep));
    _bullet.setCcdSweptSphereRadius(thinnest / 2);
    _scene.AddBody(_bullet, _parts);
}

BodyLink::~BodyLink() {
    _scene.RemoveBody(_bullet, _parts);
}

btCollisionShape* BodyLink::BuildShape() {
    for (const Collider* part : _parts) {
        _shapes.push_back(MakeBulletShape(part->WorldShape()));
    }
    // A bare shape would sit at the centre of mass with the body's axes, so parts that may lie
    // otherwise are posed in a compound. It refers to its children without owning them: `_shapes`
    // keeps them all alive, and the shape to use is the last.
    if (_parts.size() > 1 || &_parts.front()->object != &_body.object) {
        auto compound = std::make_unique<btCompoundShape>(false);
        const btTransform pose = PoseFromTransform();
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            const ConvexShape shape = _parts[i]->WorldShape();
            compound->addChildShape(pose.inverseTimes(ToBullet(shape.center, shape.rotation)), _shapes[i].get());
        }
        _shapes.push_back(std::move(compound));
    }
    return _shapes.back().get();
}

void BodyLink::HangFrom(BodyLink& holder, const RagdollJoint& joint) {
    for (int i = 0; i < _bullet.getNumConstraintRefs(); ++i) {
        // A body is the second in the joint it hangs by. In joints where it is the first, others
        // hang from it.
        if (&_bullet.getConstraintRef(i)->getRigidBodyB() == &_bullet) {
            return;
        }
    }
    const Vec3 pivot = _body.transform.Position();
    const Quat rest = holder._body.transform.Rotation() * joint.restRotation;
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        holder._bullet, _bullet, holder.PoseFromTransform().inverseTimes(ToBullet(pivot, rest)),
        PoseFromTransform().inverseTimes(ToBullet(pivot, _body.transform.Rotation())));
    // Bullet measures these angles the other way round.
    const Vec3 now(constraint->getAngle(0), constraint->getAngle(1), constraint->getAngle(2));
    // The limits swap ends with the sign, and widen to take in the present angle so that the joint
    // does not start with a jerk. From -20 to 70 degrees becomes -70 to 20, and the 20 grows to 30
    // if Bullet measures 30 now.
    constraint->setAngularLowerLimit(ToBullet(glm::min(-joint.maxAngles * Deg2Rad, now)));
    constraint->setAngularUpperLimit(ToBullet(glm::max(-joint.minAngles * Deg2Rad, now)));
    _scene.AddJoint(std::move(constraint));
}

Bounds BodyLink::Push(float seconds) {
    // Must come first: a body that was moved is marked awake here, and would otherwise be passed
    // over as asleep below.
    if (_body.transform.Version() != _version) {
        FollowTransform();
    }
    if (!_bullet.isActive()) {
        if (_body._isSleeping) {
            return NoBounds;
        }
        _bullet.activate();
    }
    _body._spin += FromBullet(_bullet.getInvInertiaTensorWorld() * ToBullet(_body._pendingAngularImpulse));
    _body._pendingAngularImpulse = Vec3();
    Calm(seconds);

    const bool isLost = _body.transform.Position().y < _startHeight - LongestFall;
    _bullet.setGravity(ToBullet(isLost ? Vec3() : _body.Acceleration()));
    _bullet.setLinearVelocity(ToBullet(isLost ? Vec3() : _body._velocity));
    _bullet.setAngularVelocity(ToBullet(_body._spin));

    const Bounds box = BoundsOf(_bullet);
    // At 20 units a second and a step of 0.02 s, the box grows by 0.4 + 0.5 = 0.9 on each side.
    const float reach = glm::length(_body._velocity) * seconds + ReachMargin;
    return {box.min - reach, box.max + reach};
}

void BodyLink::Pull() {
    const bool wasSleeping = std::exchange(_body._isSleeping, !_bullet.isActive());
    // The step in which a body falls asleep is still copied; only later ones are skipped.
    if (wasSleeping && _body._isSleeping && _body.transform.Version() == _version) {
        return;
    }
    _awakeSeconds = _body._isSleeping ? 0 : _awakeSeconds;
    _body._velocity = FromBullet(_bullet.getLinearVelocity());
    _body._spin = FromBullet(_bullet.getAngularVelocity());
    const Quat rotation = FromBullet(_bullet.getWorldTransform().getRotation());
    _body.transform.SetRotation(rotation);
    _body.transform.SetPosition(FromBullet(_bullet.getCenterOfMassPosition()) - rotation * _centerOffset);
    // Read after the writes above, or the next Push would take them for a move by the game.
    _version = _body.transform.Version();
}

btTransform BodyLink::PoseFromTransform() const {
    const Quat rotation = _body.transform.Rotation();
    return ToBullet(_body.transform.Position() + rotation * _centerOffset, rotation);
}

void BodyLink::FollowTransform() {
    _version = _body.transform.Version();
    const btTransform wanted = PoseFromTransform();
    const btTransform& known = _bullet.getWorldTransform();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    if (wanted.getOrigin().distance(known.getOrigin()) > PositionTolerance ||
        std::abs(wanted.getRotation().dot(known.getRotation())) < 1 - RotationTolerance) {
        _bullet.setCenterOfMassTransform(wanted);
        _body._isSleeping = false;
    }
}

void BodyLink::Calm(float seconds) {
    _awakeSeconds += seconds;
    const bool isRestless = _awakeSeconds > RestlessSeconds && glm::length(_body._velocity) < RestlessSpeed;
    const float extraDrag = isRestless ? RestlessDrag : 0;
    // In a step of 0.02 s, a restless body with no drag of its own has its velocity divided by
    // 1.04 and its spin by 1.08. Dividing slows it without ever turning it back.
    _body._velocity = Limited(_body._velocity, TopSpeed) / (1 + (_body.drag + extraDrag / 2) * seconds);
    _body._spin = Limited(_body._spin, TopSpin) / (1 + (_body.angularDrag + extraDrag) * seconds);
    // Bullet's own wait is a global, and longer than debris deserves.
    if (_bullet.getDeactivationTime() > SecondsToSleep) {
        // Bullet lets a body sleep once its time at rest is above `gDeactivationTime`.
        _bullet.setDeactivationTime(gDeactivationTime + SecondsToSleep);
    }
}

} // namespace bw
