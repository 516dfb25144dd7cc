#pragma once

#include "engine/physics/ConvexShape.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>

namespace bw {

class Rigidbody;
struct Mesh;

/// A shape that follows its transform, scale included, on its object's layer. While enabled it is found by the
/// `Physics::` queries; a solid one also stops dynamic bodies, and a trigger reports what enters it.
///
///     root.Add<BoxCollider>(Vec3(6, 4, 1), Vec3(0, 2, 0)).SetTrigger(true);
///     void Gate::OnTriggerEnter(Collider& other) { if (auto* snake = other.object.Get<SnakeController>()) ... }
///
/// Two colliders make a contact when at least one is a trigger and their layers meet (see `Physics::SetLayerMeets`);
/// neither needs a `Rigidbody`. `OnTriggerEnter` runs after the physics step, once per entry, on the components of
/// both objects and of their bodies' objects, earliest contact first. The whole way travelled since the last step
/// counts. A collider that is switched off, or whose object is about to be destroyed, gets no further contact.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    Collider& SetTrigger(bool isTrigger);
    /// In the object's own space.
    Vec3 Center() const { return _center; }

    /// The body on this object or the nearest above it, or null.
    Rigidbody* AttachedRigidbody() const;
    /// `point` itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }
    Bounds WorldBounds() const;
    ConvexShape WorldShape() const;

    /// Call it on putting an enabled collider somewhere else, so that it meets nothing along the way. There is no
    /// need in the frame in which it was enabled, nor for a jump of more than 40 units.
    void NotifyTeleported();

protected:
    explicit Collider(Vec3 center) : _center(center) {}

    /// Call it after any change of shape.
    void Reshape();

private:
    friend class ColliderSet;

    /// The shape under this signed scale, about the origin.
    virtual ConvexShape ScaledShape(Vec3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnLayerChanged() final { Reshape(); }

    Vec3 _center;
    bool _isTrigger = false;
    int _group = -1; ///< In the `ColliderSet`; negative while disabled.
    int _slot = 0;
    /// With its centre measured from the transform's position. Kept until the transform turns or is scaled.
    mutable std::optional<ConvexShape> _shape;
    mutable std::uint32_t _shapeVersion = 0;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), _size(size) {}
    explicit BoxCollider(const Bounds& local) : BoxCollider(local.Size(), local.Center()) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    ConvexShape ScaledShape(Vec3 scale) const override;

    Vec3 _size;
};

/// The cheapest kind: the one for whatever comes in hundreds.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5F, Vec3 center = {}) : Collider(center), _radius(radius) {}

private:
    ConvexShape ScaledShape(Vec3 scale) const override;

    float _radius;
};

/// `height` includes the round ends. `axis` is one of the three in `Axis`.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 center = {}, Vec3 axis = Axis::Up)
        : Collider(center), _radius(radius), _height(height), _axis(axis) {}

private:
    ConvexShape ScaledShape(Vec3 scale) const override;

    float _radius;
    float _height;
    Vec3 _axis;
};

/// The convex hull of a mesh or of some points: hollows are filled in. Throws `GameError` when there are no points.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(const Mesh& mesh);
    explicit MeshCollider(std::span<const Vec3> points);
    /// For a hull that many share.
    explicit MeshCollider(std::shared_ptr<const ConvexHull> hull);

private:
    ConvexShape ScaledShape(Vec3 scale) const override;

    std::shared_ptr<const ConvexHull> _hull;
};

} // namespace bw
