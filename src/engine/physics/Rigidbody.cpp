/*
 * Keeps a body's velocities, turns forces into changes of them, and enters the body with the
 * dynamics. Linear pushes end in `SetVelocity`, which ignores kinematic bodies and wakes sleeping
 * ones, while their turning effect accumulates in a pending impulse. The mass centre and the
 * explosion's point of attack come from the solid colliders, gathered afresh at each call.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace bw {
namespace {

void CollectSolids(const SceneObject& object, std::vector<Collider*>& found) {
    for (Component* component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component);
            collider && collider->IsActiveAndEnabled() && !collider->IsTrigger()) {
            found.push_back(collider);
        }
    }
    for (const Transform* child : object.transform.Children()) {
        // A child with a body of its own ends the descent, since the colliders from there down
        // belong to that body.
        if (!child->object.Get<Rigidbody>()) {
            CollectSolids(child->object, found);
        }
    }
}

} // namespace

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) {
        return;
    }
    // Halting comes first so that the body leaves the dynamics with its motion cleared; `OnEnable`
    // then reads the new flag and enters it again only if it is now dynamic.
    Halt();
    _isKinematic = isKinematic;
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!_isKinematic) {
        _velocity = velocity;
        _isSleeping = false;
    }
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (!_isKinematic) {
        _spin = degreesPerSecond * Deg2Rad;
        _isSleeping = false;
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    SetVelocity(_velocity + ToImpulse(force, mode) / mass);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    // `AddForce` checks this for itself, but the angular impulse would otherwise pile up on a
    // kinematic body.
    if (!_isKinematic) {
        AddForce(force, mode);
        _pendingAngularImpulse += glm::cross(position - CenterOfMass(), ToImpulse(force, mode));
    }
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode) {
    const Vec3 middle = CenterOfMass();
    Vec3 nearest = middle;
    for (const Collider* collider : SolidColliders()) {
        if (const Vec3 point = collider->ClosestPoint(center);
            glm::distance(point, center) < glm::distance(nearest, center)) {
            nearest = point;
        }
    }
    // With force 15, radius 10 and the nearest point 4 away, the strength is 15 * (1 - 0.4) = 9.
    // Beyond the radius the clamp makes it 0.
    const float strength = radius > 0 ? force * (1 - Clamp01(glm::distance(nearest, center) / radius)) : force;
    const Vec3 away = Normalized(middle - center + Axis::Up * upwardsModifier);
    AddForceAtPosition((away == Vec3() ? Axis::Up : away) * strength, nearest, mode);
}

void Rigidbody::MovePosition(Vec3 position) {
    if (IsActiveAndEnabled()) {
        // This enters even a kinematic body, which `OnEnable` leaves out.
        Use<PhysicsWorld>().dynamics.Add(*this);
    }
    transform.SetPosition(position);
}

std::vector<Collider*> Rigidbody::SolidColliders() const {
    std::vector<Collider*> found;
    CollectSolids(object, found);
    return found;
}

Vec3 Rigidbody::CenterOfMass() const {
    Vec3 sum;
    float total = 0;
    for (const Collider* collider : SolidColliders()) {
        const ConvexShape shape = collider->WorldShape();
        // Weights by the bounding half sizes; the constant factor to full volume cancels in the
        // division. Weights 1 and 3 at offsets 0 and 4 give 3.
        const Vec3 half = shape.halfSize + shape.radius;
        const float volume = half.x * half.y * half.z;
        sum += (shape.center - transform.Position()) * volume;
        total += volume;
    }
    return transform.Position() + (total > 0 ? sum / total : Vec3());
}

void Rigidbody::OnEnable() {
    if (!_isKinematic) {
        Use<PhysicsWorld>().dynamics.Add(*this);
    }
}

void Rigidbody::OnDisable() {
    Halt();
}

void Rigidbody::Halt() {
    if (_isListed) {
        Use<PhysicsWorld>().dynamics.Remove(*this);
    }
    _velocity = _spin = _pendingAngularImpulse = Vec3();
    _isSleeping = false;
}

Vec3 Rigidbody::ToImpulse(Vec3 force, ForceMode mode) const {
    if (mode == ForceMode::Impulse) {
        return force;
    }
    // A velocity change is multiplied by the mass because `AddForce` divides by it: with mass 2, a
    // change of 3 becomes an impulse of 6 and then a velocity of 3 again.
    return force * (mode == ForceMode::Force ? Time::FixedDelta() : mass);
}

Vec3 Rigidbody::Acceleration() const {
    return (useGravity ? Physics::Gravity : Vec3()) + constantForce / mass;
}

} // namespace bw
