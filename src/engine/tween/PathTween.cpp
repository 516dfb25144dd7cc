/*
 * Moves a transform through a list of points at an even speed. When the tween begins, `TweenPath`
 * puts the present position in front of the points and builds a `Spline`, which measures itself in
 * small steps. From then on each eased share goes through `Follow` to `Spline::At`, which looks up
 * the distance in that table and places the object, turning it too if asked. The measured length
 * goes into the `Motion` for speed-based tweens.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace bw {
namespace {

constexpr float SamePointDistance = 1e-4F;

/// A curve through points, measured so that it can be travelled at an even speed.
class Spline {
public:
    Spline(std::vector<Vec3> points, PathOptions options) : _points(std::move(points)), _options(options) {
        _options.resolution = std::max(_options.resolution, 1);
        // A last point that repeats the first would add a closing segment of no length, since
        // `Point` already wraps round to the first.
        if (_options.isClosed && _points.size() > 1 && glm::distance(_points.back(), _points[0]) < SamePointDistance) {
            _points.pop_back();
        }
        // Four points make four segments when closed, the last leading home, and three when open.
        const int segments = Count() - (_options.isClosed ? 0 : 1);
        for (int step = 1; step <= segments * _options.resolution; ++step) {
            const auto at = static_cast<float>(step);
            // Entry n is the length of the way up to step n. `Length` reads the sum so far, which
            // is why the table starts with a 0.
            _distances.push_back(Length() + glm::distance(AtStep(at - 1), AtStep(at)));
        }
    }

    float Length() const { return _distances.back(); }

    /// Beyond 1 a closed path goes round again, and an open one repeats from its end.
    Vec3 At(float share) const {
        // A share of 2.3 is two laps and 0.3 of the next. Exactly 1 still counts as lap 0, so the
        // path stops at its end instead of jumping to its start.
        const float laps = std::max(std::ceil(share) - 1, 0.0F);
        const float distance = Clamp01(share - laps) * Length();
        const auto after = std::ranges::lower_bound(_distances, distance);
        const Vec3 shift = _options.isClosed ? Vec3() : (_points.back() - _points.front()) * laps;
        // At distance 0 there is no earlier entry to interpolate from.
        if (after == _distances.begin()) {
            return _points.front() + shift;
        }
        const auto step = static_cast<float>(after - _distances.begin() - 1);
        // With the table 0, 2, 6 a distance of 3 lies a quarter of the way from step 1 to step 2,
        // which gives step 1.25.
        return AtStep(step + InverseLerp(*(after - 1), *after, distance)) + shift;
    }

private:
    int Count() const { return static_cast<int>(_points.size()); }

    Vec3 Point(int index) const {
        // The curve asks for one point before and one after its segment. A closed path takes them
        // from the other end, an open one repeats its end points.
        return _points[_options.isClosed ? (index + Count()) % Count() : std::clamp(index, 0, Count() - 1)];
    }

    Vec3 AtStep(float step) const {
        const float position = step / static_cast<float>(_options.resolution);
        const int segment = static_cast<int>(position);
        const float t = position - static_cast<float>(segment);
        const Vec3 from = Point(segment);
        const Vec3 to = Point(segment + 1);
        if (_options.isStraight) {
            return Lerp(from, to, t);
        }
        // The inner control points of a cubic Bezier. Each follows the line between the neighbours
        // on either side, so adjoining segments share a direction where they meet.
        const Vec3 leaving = from + (to - Point(segment - 1)) / 6.0F;
        const Vec3 arriving = to - (Point(segment + 2) - from) / 6.0F;
        const float u = 1 - t;
        return u * u * u * from + 3 * u * t * (u * leaving + t * arriving) + t * t * t * to;
    }

    std::vector<Vec3> _points;
    PathOptions _options;
    std::vector<float> _distances{0};
};

void Follow(Transform& target, const Spline& spline, const PathOptions& options, float share) {
    const Vec3 position = spline.At(share);
    options.isLocal ? target.SetLocalPosition(position) : target.SetPosition(position);
    if (options.lookAhead <= 0) {
        return;
    }
    // On the first pass of an open path the point ahead stops at the end. Once the object is there
    // too, the heading is zero and the rotation is left alone.
    const float ahead = options.isClosed || share > 1 ? share + options.lookAhead : Clamp01(share + options.lookAhead);
    if (const Vec3 heading = Normalized(spline.At(ahead) - position); heading != Vec3()) {
        options.isLocal ? target.SetLocalRotation(LookRotation(heading)) : target.SetRotation(LookRotation(heading));
    }
}

} // namespace

Tween TweenPath(Transform& target, std::vector<Vec3> points, float seconds, PathOptions options) {
    // Mutable because the points are extended and then moved into the spline, so this function is
    // good for one call only.
    return StartTween(target, seconds, [&target, points = std::move(points), options]() mutable {
        const Vec3 start = options.isLocal ? target.LocalPosition() : target.Position();
        // Adds the start unless the path already begins there, which would make a first segment of
        // no length.
        if (points.empty() || glm::distance(points.front(), start) >= SamePointDistance) {
            points.insert(points.begin(), start);
        }
        const Spline spline(std::move(points), options);
        return Motion{[&target, spline, options](float share) { Follow(target, spline, options, share); },
                      spline.Length()};
    });
}

} // namespace bw
