#pragma once

#include "engine/physics/Collider.h"

#include <limits>
#include <optional>
#include <vector>

namespace bw {

/// What a query may find. By default: everything, however far, triggers too.
struct QueryFilter {
    LayerMask mask = AllLayers;
    float maxDistance = std::numeric_limits<float>::infinity();
    bool includeTriggers = true;
};

/// Good for the frame in which it was found.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The object of the collider's rigid body; without one, the collider's own.
    SceneObject& HitObject() const;
};

/// Questions about the enabled colliders, answered from where their transforms are at this moment. Rays and casts
/// pass out of whatever they start inside, and their direction need not be of unit length.
///
///     if (const auto hit = Physics::Raycast({position + Axis::Up, -Axis::Up}, {groundMask})) {
///         height = hit->point.y;
///     }
namespace Physics {

/// Things are about three times life size, and must fall that much faster not to look slow.
inline constexpr Vec3 Gravity{0, -28, 0};

/// The nearest hit. Does not allocate.
std::optional<RaycastHit> Raycast(const Ray& ray, const QueryFilter& filter = {});
/// One hit per collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, const QueryFilter& filter = {});
/// The first collider that a ball rolled along the ray touches; `point` is on that collider.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, const QueryFilter& filter = {});
/// The colliders that reach into the sphere, nearest first.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});

/// Says which layers make trigger contacts and collisions with `layer`, both ways, and that no others do. It lasts
/// across scenes, and queries ignore it. At first every layer meets every layer: one that holds hundreds of moving
/// triggers must be kept from meeting itself and the ground.
void SetLayerMeets(Layer layer, LayerMask others);

} // namespace Physics
} // namespace bw
