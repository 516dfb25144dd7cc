/*
 * An outline's corners are carried into world space edge by edge, and from the same walk comes
 * both the distance to the nearest edge and whether the point lies inside.
 */
#include "engine/physics/Collider2D.h"

#include "engine/scene/Template.h"

#include <limits>

namespace bw {

// At 90 degrees the nine arc points run from -45 to 45 in steps of 11.25. Sine goes to x and
// cosine to y, so angle 0 is +y.
std::vector<Vec2> Collider2D::Sector(float radius, float degrees) {
    constexpr int ArcSteps = 8;
    std::vector<Vec2> outline{Vec2()};
    for (int step = 0; step <= ArcSteps; ++step) {
        const float angle = (static_cast<float>(step) / ArcSteps - 0.5F) * degrees * Deg2Rad;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
    return outline;
}

Collider2D* Collider2D::OverlapCircle(Vec2 center, float radius) {
    Collider2D* nearest = nullptr;
    for (Collider2D* collider : FindAll<Collider2D>()) {
        // Shrinking `radius` to each find leaves only nearer or equally near outlines able to
        // replace it.
        if (const float distance = collider->DistanceTo(center); collider->IsEnabled() && distance <= radius) {
            nearest = collider;
            radius = distance;
        }
    }
    return nearest;
}

float Collider2D::DistanceTo(Vec2 point) const {
    const auto corner = [&](std::size_t index) {
        return Vec2(transform.TransformPoint(Vec3(_outline[index % _outline.size()], 0))) - point;
    };
    float distance = std::numeric_limits<float>::infinity();
    bool isInside = false;
    for (std::size_t i = 0; i < _outline.size(); ++i) {
        const Vec2 from = corner(i);
        const Vec2 to = corner(i + 1);
        const Vec2 edge = to - from;
        const float along = InverseLerp(0, glm::dot(edge, edge), -glm::dot(from, edge));
        distance = std::min(distance, glm::length(from + edge * along));
        // Counts edges crossed towards +x; an odd count means inside. Differing y signs also keep
        // `edge.y` from being zero.
        if ((from.y > 0) != (to.y > 0) && from.x - from.y / edge.y * edge.x > 0) {
            isInside = !isInside;
        }
    }
    return isInside ? 0 : distance;
}

} // namespace bw
