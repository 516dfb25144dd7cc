/*
 * Turns a collider's own measures and its transform into a convex shape in the world, and keeps
 * the physics world informed. WorldShape caches what ScaledShape returns until the transform's
 * basis changes. A change of size or of trigger state goes through Reshape, which drops that cache
 * and reports the change if the collider is active.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ConvexHull.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

namespace bw {
namespace {

/// Negative along a mirrored axis.
Vec3 SignedScale(const Transform& transform) {
    const glm::mat3 axes = glm::mat3_cast(transform.Rotation());
    Vec3 scale = transform.WorldScale();
    for (int i = 0; i < 3; ++i) {
        // A matrix column that points against its rotation axis is mirrored: (-2, 0, 0) against
        // (1, 0, 0) gives a scale of -2.
        scale[i] = std::copysign(scale[i], glm::dot(axes[i], Vec3(transform.Matrix()[i])));
    }
    return scale;
}

float Largest(Vec3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

std::vector<Vec3> PositionsOf(const Mesh& mesh) {
    std::vector<Vec3> positions(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, positions.begin(), &Vertex::position);
    return positions;
}

} // namespace

Collider& Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Reshape();
    return *this;
}

Rigidbody* Collider::AttachedRigidbody() const {
    return object.GetInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    const ConvexShape shape = WorldShape();
    return {shape.center - shape.Extents(), shape.center + shape.Extents()};
}

ConvexShape Collider::WorldShape() const {
    if (!_shape || _shapeVersion != transform.BasisVersion()) {
        _shapeVersion = transform.BasisVersion();
        _shape = ScaledShape(SignedScale(transform));
        // Kept without the position, so that a plain move needs no rebuild. A centre of (0, 1, 0)
        // at scale 2 is kept as (0, 2, 0), unrotated.
        _shape->center = glm::mat3(transform.Matrix()) * _center;
        _shape->rotation = transform.Rotation();
    }
    ConvexShape shape = *_shape;
    shape.center += transform.Position();
    return shape;
}

void Collider::NotifyTeleported() {
    Use<PhysicsWorld>().colliders.ForgetStart(*this);
}

void Collider::Reshape() {
    // New measures leave the basis version as it was, so WorldShape would go on returning the old
    // shape.
    _shape.reset();
    if (IsActiveAndEnabled()) {
        auto& physics = Use<PhysicsWorld>();
        physics.colliders.Update(*this);
        // Told of triggers too, unlike in OnEnable, because SetTrigger may just have made a solid
        // collider into one.
        physics.dynamics.OnColliderChanged(*this);
    }
}

void Collider::OnEnable() {
    auto& physics = Use<PhysicsWorld>();
    physics.colliders.Add(*this);
    if (!_isTrigger) {
        physics.dynamics.OnColliderChanged(*this);
    }
}

void Collider::OnDisable() {
    auto& physics = Use<PhysicsWorld>();
    physics.colliders.Remove(*this);
    if (!_isTrigger) {
        physics.dynamics.OnColliderChanged(*this);
    }
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

ConvexShape BoxCollider::ScaledShape(Vec3 scale) const {
    return {.halfSize = glm::abs(_size * scale) * 0.5F};
}

ConvexShape SphereCollider::ScaledShape(Vec3 scale) const {
    return {.radius = _radius * Largest(scale)};
}

ConvexShape CapsuleCollider::ScaledShape(Vec3 scale) const {
    // With height 2, radius 0.5, the y axis and a scale of (1, 3, 2), the radius is 0.5 * 2 = 1
    // and the half length 2 * 3 / 2 - 1 = 2. If the caps take up the whole height, the half length
    // is 0, which makes a sphere.
    const float radius = _radius * Largest(scale - scale * _axis);
    return {.halfSize = _axis * std::max(_height * Largest(scale * _axis) / 2 - radius, 0.0F), .radius = radius};
}

MeshCollider::MeshCollider(const Mesh& mesh) : MeshCollider(PositionsOf(mesh)) {}

MeshCollider::MeshCollider(std::span<const Vec3> points) : MeshCollider(std::make_shared<ConvexHull>(points)) {}

// The base is initialised before `_hull`, so `hull` is read before it is moved from.
MeshCollider::MeshCollider(std::shared_ptr<const ConvexHull> hull) : Collider(hull->center), _hull(std::move(hull)) {}

ConvexShape MeshCollider::ScaledShape(Vec3 scale) const {
    const Vec3 halfSize = _hull->halfSize * glm::abs(scale);
    // The shape only borrows the hull, and must not outlive it. The signed scale carries any
    // mirroring, which the half size has lost.
    return _hull->isBox ? ConvexShape{.halfSize = halfSize}
                        : ConvexShape{.halfSize = halfSize, .hull = _hull.get(), .hullScale = scale};
}

} // namespace bw
