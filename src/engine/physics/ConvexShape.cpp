/*
 * Answers closeness, overlap, ray and sweep queries on shapes made of a core and a radius.
 * `GapBetween` measures between the cores and then takes off both radii; closest points, overlaps
 * and sweeps all rest on it. Rays against shapes without a radius are clipped by the core's planes
 * instead, while rounded shapes sweep a point along the ray. Distances up to `Skin` count as
 * touching, which is also what lets a sweep finish.
 */
#include "engine/physics/ConvexShape.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/ConvexHull.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace bw {
namespace {

// A sweep that has not settled by then reports a miss.
constexpr int MostSweepSteps = 32;
constexpr float Tiny = 1e-7F;

/// Presents a shape's core to Bullet's distance test.
class Core final : public btConvexInternalShape {
public:
    // The custom type makes Bullet call the support function below instead of its built-in shape
    // code.
    explicit Core(const ConvexShape& shape) : _shape(shape) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& towards) const override {
        const Vec3 direction = FromBullet(towards);
        // Scaling the direction rather than every corner finds the same corner, as dot(c * s, d)
        // equals dot(c, d * s), even for negative scales. For a box each sign picks a side:
        // direction (-1, 0, 2) with half size (1, 2, 3) gives (-1, 2, 3).
        return ToBullet(_shape.hull ? Farthest(_shape.hull->corners, direction * _shape.hullScale) * _shape.hullScale
                                    : glm::mix(_shape.halfSize, -_shape.halfSize, glm::lessThan(direction, Vec3())));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* found,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) {
            found[i] = localGetSupportingVertexWithoutMargin(directions[i]);
        }
    }
    void calculateLocalInertia(btScalar /*mass*/, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const ConvexShape& _shape;
};

/// The space between two shapes: 0 or less when they overlap.
struct Gap {
    float distance = 0;
    Vec3 point;  ///< On the second shape.
    Vec3 normal; ///< From the second to the first; zero when their cores overlap.
};

// True for a bare point as well, which is how `ClosestPoint` and `Raycast` use it.
bool IsBall(const ConvexShape& shape) {
    return !shape.hull && shape.halfSize == Vec3();
}

/// From a box core's nearest point out to `point`.
Vec3 OffsetFromBox(const ConvexShape& box, Vec3 point) {
    // Zero when the point is inside the core, since clamping then changes nothing.
    const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
    return box.rotation * (local - glm::clamp(local, -box.halfSize, box.halfSize));
}

Gap GapBetween(const ConvexShape& a, const ConvexShape& b) {
    Vec3 onB = a.center;
    Vec3 across;
    if (IsBall(a) && !b.hull) {
        across = OffsetFromBox(b, a.center);
        onB = a.center - across;
    } else if (IsBall(b) && !a.hull) {
        // Negated so that `across` still points from the second shape to the first.
        across = -OffsetFromBox(a, b.center);
        onB = b.center;
    } else {
        // Measured from the first shape, since floats are coarse far down the track.
        const Core coreA(a);
        const Core coreB(b);
        btGjkEpaSolver2::sResults result{};
        // Bullet returns false when the cores overlap. `across` then stays zero, which leaves a
        // zero normal and a distance of minus both radii.
        if (btGjkEpaSolver2::Distance(&coreA, ToBullet({}, a.rotation), &coreB,
                                      ToBullet(b.center - a.center, b.rotation), {1, 0, 0}, result)) {
            across = FromBullet(result.witnesses[0] - result.witnesses[1]);
            onB = a.center + FromBullet(result.witnesses[1]);
        }
    }
    const float length = glm::length(across);
    const Vec3 normal = length > Tiny ? across / length : Vec3();
    // A ball of radius 1 whose centre is 4 above a plain box's surface has a gap of 3.
    return {length - a.radius - b.radius, onB + normal * b.radius, normal};
}

/// Cuts a ray down to the stretch that lies behind every plane it is given.
struct RayClipper {
    Vec3 origin;
    Vec3 direction;
    float exit = 0;
    // Negative until an entering plane lies ahead, so a ray that starts behind all planes is
    // recognised by it.
    float entry = -1;
    Vec3 entryNormal;

    void Clip(Vec3 normal, float offset) {
        // At height 3 with a climb of -0.5 the ray enters at 6. The last plane entered and the
        // first one left bound the stretch; a parallel ray outside a plane gets an exit of -1,
        // which rules out a hit.
        const float height = glm::dot(normal, origin) - offset;
        const float climb = glm::dot(normal, direction);
        if (std::abs(climb) < Tiny) {
            exit = height > 0 ? -1 : exit;
        } else if (climb > 0) {
            exit = std::min(exit, -height / climb);
        } else if (-height / climb > entry) {
            entry = -height / climb;
            entryNormal = normal;
        }
    }
};

} // namespace

// Each turned axis adds its absolute reach: half sizes (1, 2, 3) turned a quarter about z give (2,
// 1, 3) before the radius.
Vec3 ConvexShape::Extents() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

Vec3 ConvexShape::ClosestPoint(Vec3 point) const {
    const Gap gap = GapBetween({.center = point}, *this);
    return gap.distance > 0 ? gap.point : point;
}

bool ConvexShape::Overlaps(const ConvexShape& other) const {
    return GapBetween(other, *this).distance <= Skin;
}

std::optional<Impact> ConvexShape::Raycast(const Ray& ray, float maxDistance) const {
    if (radius > 0) {
        const std::optional<Impact> impact = Sweep({.center = ray.origin}, ray.direction, maxDistance);
        // A sweep distance of 0 means that the ray began inside or touching.
        return impact && impact->distance > 0 ? impact : std::nullopt;
    }
    // A lone point cannot be hit, and a zero scale would be divided by below.
    if (halfSize == Vec3() || hullScale.x * hullScale.y * hullScale.z == 0) {
        return std::nullopt;
    }
    const Quat toLocal = glm::conjugate(rotation);
    // Origin and direction are divided by the same scale, so the clipper's distances remain world
    // distances: 10 away at scale 2 becomes 5 at speed 0.5, still 10.
    RayClipper clipper{toLocal * (ray.origin - center) / hullScale, toLocal * ray.direction / hullScale, maxDistance};
    if (hull) {
        for (const ConvexHull::Plane& plane : hull->planes) {
            clipper.Clip(plane.normal, plane.offset);
        }
    } else {
        for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
            clipper.Clip(axis, glm::dot(axis, halfSize));
            clipper.Clip(-axis, glm::dot(axis, halfSize));
        }
    }
    if (clipper.entry < 0 || clipper.entry > clipper.exit) {
        return std::nullopt;
    }
    // Normals scale inversely to points: under scale (2, 1, 1), the direction (1, 1, 0) tilts to
    // (0.5, 1, 0) before normalizing.
    return Impact{clipper.entry, ray.At(clipper.entry), rotation * glm::normalize(clipper.entryNormal / hullScale)};
}

std::optional<Impact> ConvexShape::Sweep(ConvexShape mover, Vec3 direction, float maxDistance) const {
    // Nothing can be met before the plane that separates the two, so each step goes straight up to it.
    const Vec3 start = mover.center;
    // The reversed direction stands in as normal when the cores overlap at the start.
    Impact impact{.normal = -direction};
    for (int step = 0; step < MostSweepSteps; ++step) {
        const Gap gap = GapBetween(mover, *this);
        impact.point = gap.point;
        if (gap.normal != Vec3()) {
            impact.normal = gap.normal;
        }
        if (gap.distance <= Skin) {
            return impact;
        }
        const float closing = -glm::dot(direction, gap.normal);
        // Moving along or away from the separating plane, the mover can never cross it.
        if (closing < Tiny) {
            return std::nullopt;
        }
        // Aiming half a skin past the limit makes a head-on approach end at once: a gap of 1 gives
        // a step of 0.999 and leaves 0.001, within `Skin`. At a closing rate of 0.5 the step is
        // 1.998.
        impact.distance += (gap.distance - Skin / 2) / closing;
        if (impact.distance > maxDistance) {
            return std::nullopt;
        }
        // Placed from the start each time, so rounding does not build up.
        mover.center = start + direction * impact.distance;
    }
    return std::nullopt;
}

} // namespace bw
