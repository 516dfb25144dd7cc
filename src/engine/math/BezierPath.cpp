/*
 * Turns waypoints into a polyline sampled from cubic Bezier curves and answers queries by distance
 * along it. Construction fills three parallel lists, holding a point, a direction and the running
 * length for each vertex, and the queries just read them. `Sample` looks up positions and
 * directions alike, while `ClosestDistance` goes the other way, from a point to a distance.
 */
#include "engine/math/BezierPath.h"

#include <limits>

namespace bw {
namespace {

constexpr float VertexSpacing = 1;
constexpr int FewestStepsPerCurve = 12;
constexpr int MostStepsPerCurve = 200;
/// Of a curve's chord. Four waypoints on a circle then give very nearly that circle.
constexpr float HandleShare = 0.39F;

Vec3 DirectionAt(std::span<const Vec3> waypoints, std::size_t index, bool isClosed) {
    const std::size_t count = waypoints.size();
    // The end of an open path stands in for its missing neighbour: that difference is zero, so the
    // direction comes from the other side alone.
    const std::size_t before = index > 0 || isClosed ? (index + count - 1) % count : index;
    const std::size_t after = index + 1 < count || isClosed ? (index + 1) % count : index;
    return Normalized(Normalized(waypoints[index] - waypoints[before]) +
                      Normalized(waypoints[after] - waypoints[index]));
}

} // namespace

BezierPath::BezierPath(std::span<const Vec3> waypoints, bool isClosed) {
    if (waypoints.empty()) {
        return;
    }
    _vertices[0] = waypoints[0];
    _directions[0] = DirectionAt(waypoints, 0, isClosed);
    // A closed path has one more curve, from the last waypoint back to the first: four waypoints
    // give 4 curves, or 3 when open.
    for (std::size_t i = 0; i < waypoints.size() - (isClosed ? 0 : 1); ++i) {
        const std::size_t next = (i + 1) % waypoints.size();
        const float reach = glm::distance(waypoints[i], waypoints[next]) * HandleShare;
        // Repeated waypoints have no distance between them and add no vertices.
        if (reach > 0) {
            AddCurve(waypoints[i], DirectionAt(waypoints, i, isClosed) * reach, waypoints[next],
                     DirectionAt(waypoints, next, isClosed) * -reach);
        }
    }
}

void BezierPath::AddCurve(Vec3 from, Vec3 fromHandle, Vec3 to, Vec3 toHandle) {
    // Counted on the chord: a length of 5 gives 12 steps, 50 gives 50 and 1000 gives 200.
    const int steps =
        std::clamp(static_cast<int>(glm::distance(from, to) / VertexSpacing), FewestStepsPerCurve, MostStepsPerCurve);
    // Step 0 would repeat the vertex that is already last in the lists.
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        // De Casteljau's construction: the line from `early` to `late` touches the curve at
        // `point`, so it also gives the direction.
        const Vec3 middle = Lerp(from + fromHandle, to + toHandle, t);
        const Vec3 early = Lerp(Lerp(from, from + fromHandle, t), middle, t);
        const Vec3 late = Lerp(middle, Lerp(to + toHandle, to, t), t);
        const Vec3 point = Lerp(early, late, t);
        _distances.push_back(Length() + glm::distance(_vertices.back(), point));
        _vertices.push_back(point);
        _directions.push_back(Normalized(late - early));
    }
}

Vec3 BezierPath::PointAtDistance(float distance, EndOfPath rule) const {
    return Sample(_vertices, distance, rule);
}

Quat BezierPath::RotationAtDistance(float distance, EndOfPath rule) const {
    // With a length of 10, a distance of 13 wraps to 13 within 20, which is on the way back. The
    // length check keeps `Repeat` from dividing by zero.
    const bool isReturning = rule == EndOfPath::Reverse && Length() > 0 && Repeat(distance, 2 * Length()) > Length();
    return LookRotation(Normalized(Sample(_directions, distance, rule)) * (isReturning ? -1.0F : 1.0F));
}

float BezierPath::ClosestDistance(Vec3 point) const {
    float closest = 0;
    float smallestGap = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < _vertices.size(); ++i) {
        const Vec3 edge = _vertices[i] - _vertices[i - 1];
        // Projects the point onto the edge, clamped to its ends.
        const float t = InverseLerp(0, glm::dot(edge, edge), glm::dot(point - _vertices[i - 1], edge));
        if (const float gap = glm::distance(point, _vertices[i - 1] + edge * t); gap < smallestGap) {
            smallestGap = gap;
            closest = Lerp(_distances[i - 1], _distances[i], t);
        }
    }
    return closest;
}

Vec3 BezierPath::Sample(const std::vector<Vec3>& values, float distance, EndOfPath rule) const {
    if (Length() <= 0) {
        return values[0];
    }
    if (rule != EndOfPath::Stop) {
        distance = rule == EndOfPath::Loop ? Repeat(distance, Length()) : PingPong(distance, Length());
    }
    // Leaving out the first and last entries keeps `next` and `next - 1` valid for any distance.
    // With distances 0, 5 and 10, asking for 12 picks the last pair, and `InverseLerp` clamps to
    // its end.
    const auto next = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
    return Lerp(values[next - 1], values[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}

} // namespace bw
