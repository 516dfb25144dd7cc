#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace bw {

/// A flat outline in its object's x and y, there only to be found by `OverlapCircle`.
///
///     slice.Add<Collider2D>(Collider2D::Sector(400, 45));
class Collider2D final : public Component {
public:
    explicit Collider2D(std::vector<Vec2> outline) : _outline(std::move(outline)) {}

    /// A slice of a wheel with its tip at the origin, opening evenly about +y.
    static std::vector<Vec2> Sector(float radius, float degrees);
    /// The nearest enabled outline that a circle in the world's x and y touches, or null. It walks the whole scene.
    static Collider2D* OverlapCircle(Vec2 center, float radius);

private:
    /// 0 for a point inside.
    float DistanceTo(Vec2 point) const;

    std::vector<Vec2> _outline;
};

} // namespace bw
