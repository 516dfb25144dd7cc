/*
 * Builds the field in two steps: ApproachEdge leaves each pixel its squared distance to the
 * nearest edge, then the winding number, summed along each row, tells inside from outside. The
 * edges may come in any order but must form closed outlines, or the winding would not return to
 * zero beyond them.
 */
#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

/// Lowers the squared distances of the pixels within `spread` of the edge; the others saturate anyway.
void ApproachEdge(const OutlineEdge& edge, int width, int height, float spread, std::vector<float>& squared) {
    const Vec2 along = edge.to - edge.from;
    // The lower bound keeps an edge of no length from dividing by zero; it then acts as a point.
    const float inverseLength = 1.0F / std::max(along.x * along.x + along.y * along.y, 1e-8F);
    const int left = std::max(0, static_cast<int>(std::min(edge.from.x, edge.to.x) - spread));
    const int right = std::min(width - 1, static_cast<int>(std::max(edge.from.x, edge.to.x) + spread));
    const int bottom = std::max(0, static_cast<int>(std::min(edge.from.y, edge.to.y) - spread));
    const int top = std::min(height - 1, static_cast<int>(std::max(edge.from.y, edge.to.y) + spread));
    for (int y = bottom; y <= top; ++y) {
        const float dy = static_cast<float>(y) + 0.5F - edge.from.y;
        for (int x = left; x <= right; ++x) {
            const float dx = static_cast<float>(x) + 0.5F - edge.from.x;
            // Clamping makes pixels beyond either end measure to that end, not to the endless
            // line.
            const float t = std::clamp((dx * along.x + dy * along.y) * inverseLength, 0.0F, 1.0F);
            const float offX = dx - along.x * t;
            const float offY = dy - along.y * t;
            float& nearest = squared[static_cast<std::size_t>(y * width + x)];
            nearest = std::min(nearest, offX * offX + offY * offY);
        }
    }
}

/// For each pixel of a row, how the winding number changes on reaching it from the left.
void FindWindingSteps(std::span<const OutlineEdge> edges, float rowCentre, std::vector<int>& steps) {
    std::ranges::fill(steps, 0);
    for (const OutlineEdge& edge : edges) {
        // Counting a centre on the vertex as below it makes two edges that meet there cross once,
        // not twice, and leaves out level edges.
        if ((edge.from.y <= rowCentre) == (edge.to.y <= rowCentre)) {
            continue;
        }
        const float t = (rowCentre - edge.from.y) / (edge.to.y - edge.from.y);
        const float crossing = edge.from.x + (edge.to.x - edge.from.x) * t;
        // The first pixel whose centre is not left of the crossing: 2.3 gives pixel 2, centred at
        // 2.5. Crossings left of the image count from pixel 0.
        const auto firstPixel = static_cast<std::size_t>(std::max(0.0F, std::ceil(crossing - 0.5F)));
        if (firstPixel < steps.size()) {
            steps[firstPixel] += edge.to.y > edge.from.y ? 1 : -1;
        }
    }
}

} // namespace

std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> edges, int width, int height, float spread) {
    std::vector<float> squared(static_cast<std::size_t>(width * height), spread * spread);
    for (const OutlineEdge& edge : edges) {
        ApproachEdge(edge, width, height, spread, squared);
    }

    std::vector<std::uint8_t> field;
    field.reserve(squared.size());
    std::vector<int> steps(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        FindWindingSteps(edges, static_cast<float>(y) + 0.5F, steps);
        int winding = 0;
        for (const int step : steps) {
            winding += step;
            // The size so far is the index of the pixel about to be added.
            const float distance = std::sqrt(squared[field.size()]) / spread;
            // Any winding but zero is inside. With a spread of 8, a pixel 4 inside gets 191 and
            // one 4 outside gets 64.
            field.push_back(static_cast<std::uint8_t>(std::lround(127.5F * (1 + (winding ? distance : -distance)))));
        }
    }
    return field;
}

} // namespace bw
