/*
 * Keeps a short list of recent positions, newest first, and joins them into quads that face the
 * camera. LateUpdate ages and samples the positions; Draw starts from where the object is now, so
 * the ribbon stays attached to it between samples.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/render/DrawList.h"

namespace bw {

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    for (Point& point : std::span(_points).first(_count)) {
        point.age += Time::Delta();
    }
    // One point past its time is kept, for the tail to slide away from.
    while (_count > 1 && _points[_count - 2].age >= time) {
        --_count;
    }
    // Samples are at least time / 14 apart, about 0.018 s for 0.25, so 15 of them span the whole
    // time and the sixteenth is the one kept past it.
    if (_count == 0 || _points[0].age >= time / (MaxPoints - 2)) {
        _count = std::min(_count + 1, MaxPoints);
        std::shift_right(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(_count), 1);
        _points[0] = {transform.Position(), 0};
    }
}

void TrailRenderer::Draw(DrawList& list) {
    if (_count == 0) {
        return;
    }
    const float oldest = std::min(_points[_count - 1].age, time);
    const auto edgeAt = [&](const Point& point, Vec3 heading) {
        const float along = InverseLerp(0, oldest, point.age);
        const Vec3 side = Normalized(glm::cross(heading, Normalized(point.position - list.GetView().position))) *
                          (Lerp(startWidth, endWidth, along) / 2);
        const Color color = colorGradient.Evaluate(along);
        return std::pair(QuadVertex{point.position - side, {}, color}, QuadVertex{point.position + side, {}, color});
    };

    Point ahead{transform.Position(), 0};
    std::optional<std::pair<QuadVertex, QuadVertex>> front;
    for (Point point : std::span(_points).first(_count)) {
        // Cuts the tail at exactly `time`: with ages 0.24 and 0.26 and a time of 0.25, it ends
        // halfway between the two points.
        if (point.age > time) {
            point = {Lerp(ahead.position, point.position, InverseLerp(ahead.age, point.age, time)), time};
        }
        if (const Vec3 heading = Normalized(ahead.position - point.position); heading != Vec3()) {
            // Each quad begins with the edge that ended the one before, which leaves no gaps at
            // bends.
            const auto [left, right] = front ? *front : edgeAt(ahead, heading);
            front = edgeAt(point, heading);
            list.AddQuad({}, {left, right, front->second, front->first});
        }
        ahead = point;
    }
}

} // namespace bw
