/*
 * Answers spatial queries by walking the collider set, throwing out entries by a cheap box test
 * and putting the rest to an exact shape test. The ray and ball queries share one walk, whose
 * callback takes a hit and returns how far the walk still needs to look. The sphere overlap walks
 * the set itself, as it needs closest points rather than impacts.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

SceneObject& RaycastHit::HitObject() const {
    const Rigidbody* body = collider->AttachedRigidbody();
    return body ? body->object : collider->object;
}

namespace Physics {
namespace {

/// Stands in for no limit, and for the reciprocal of zero, without breeding NaNs.
constexpr float Huge = 1e18F;

/// Calls `onHit` for each collider met by a ball of `radius`, which may be 0; it returns how far to look from then on.
template <class OnHit>
void Cast(Ray ray, float radius, const QueryFilter& filter, OnHit onHit) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3()) {
        return;
    }
    // A direction component of 0 gives an infinite reciprocal; clamped to a finite value, it
    // yields 0 and not NaN when multiplied by an offset of 0 below.
    const Vec3 reciprocal = glm::clamp(1.0F / ray.direction, -Huge, Huge);
    const Vec3 pace = glm::abs(reciprocal);
    float reach = std::min(filter.maxDistance, Huge);
    Use<PhysicsWorld>().colliders.ForEach(filter.mask, filter.includeTriggers, [&](const ColliderSet::Entry& entry) {
        // Distances along the ray at which it crosses the box's planes. From the origin along +x,
        // with a box centred at x = 10, extents 1 and radius 0.5, x spans 8.5 to 11.5. A centre 3
        // off in y begins at about 1.5e18 and so is rejected.
        const Vec3 middle = (entry.center - ray.origin) * reciprocal;
        const Vec3 half = (entry.extents + radius) * pace;
        const float exit = std::min({middle.x + half.x, middle.y + half.y, middle.z + half.z, reach});
        if (std::max({middle.x - half.x, middle.y - half.y, middle.z - half.z, 0.0F}) > exit) {
            return;
        }
        const ConvexShape shape = entry.collider->WorldShape();
        const auto impact = radius > 0 ? shape.Sweep({.center = ray.origin, .radius = radius}, ray.direction, exit)
                                       : shape.Raycast(ray, exit);
        // For a ball an impact at distance 0 is dropped, so one that starts out touching a
        // collider can still find what lies beyond.
        if (impact && (radius <= 0 || impact->distance > 0)) {
            // The minimum keeps a callback that returns `Huge` from looking past the filter's
            // limit.
            reach = std::min(reach, onHit({entry.collider, impact->point, impact->normal, impact->distance}));
        }
    });
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, const QueryFilter& filter) {
    return SphereCast(ray, 0, filter);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, const QueryFilter& filter) {
    std::vector<RaycastHit> hits;
    Cast(ray, 0, filter, [&hits](const RaycastHit& hit) {
        hits.push_back(hit);
        return Huge;
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, const QueryFilter& filter) {
    std::optional<RaycastHit> nearest;
    Cast(ray, radius, filter, [&nearest](const RaycastHit& hit) {
        // No comparison is needed, because the returned distance becomes the new reach: after hits
        // at 9 and then 6, one at 8 is out of range.
        nearest = hit;
        return hit.distance;
    });
    return nearest;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
    const Bounds box{center - radius, center + radius};
    std::vector<RaycastHit> hits;
    Use<PhysicsWorld>().colliders.ForEach(filter.mask, filter.includeTriggers, [&](const ColliderSet::Entry& entry) {
        // The boxes only spare work. With a radius of 5, a closest point offset by (4, 4, 0) lies
        // inside the box but 5.66 away, so the distance decides.
        if (Intersects(box, entry.Box())) {
            if (const float distance = glm::distance(center, entry.collider->ClosestPoint(center));
                distance <= radius) {
                hits.push_back({.collider = entry.collider, .distance = distance});
            }
        }
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    std::vector<Collider*> found(hits.size());
    std::ranges::transform(hits, found.begin(), &RaycastHit::collider);
    return found;
}

void SetLayerMeets(Layer layer, LayerMask others) {
    Use<PhysicsWorld>().colliders.SetLayerMeets(layer, others);
}

} // namespace Physics
} // namespace bw
