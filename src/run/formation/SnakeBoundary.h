#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace bw {

/// How far the formation may be steered to each side, by its number of columns.
class SnakeBoundary final : public Component {
public:
    /// Entry k is the least and the greatest x for k + 1 columns; the last serves for all wider ones. Never empty.
    std::vector<Vec2> _boundaries{Vec2()};
    /// A draft of such a table, for level designers.
    std::vector<Vec2> _temp;

    float GetNegativeBoundary(int headCount) const { return LimitsFor(headCount).x; }
    float GetPositiveBoundary(int headCount) const { return LimitsFor(headCount).y; }

    /// Fills the draft from its first entry, narrowing it with each column.
    void SetBoundaries() {
        for (std::size_t i = 1; i < _temp.size(); ++i) {
            _temp[i] = _temp[0] + Vec2(NarrowingPerColumn, -NarrowingPerColumn) * static_cast<float>(i);
        }
    }

private:
    static constexpr float NarrowingPerColumn = 0.65F;

    Vec2 LimitsFor(int headCount) const {
        return _boundaries[std::clamp(headCount, 1, static_cast<int>(_boundaries.size())) - 1];
    }
};

} // namespace bw
