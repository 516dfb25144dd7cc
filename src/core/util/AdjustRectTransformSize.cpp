/*
 * Derives a grid's height from its active children and its column count.
 */
#include "core/util/AdjustRectTransformSize.h"

#include "engine/Log.h"
#include "engine/ui/GridLayout.h"

namespace bw {

void AdjustRectTransformSize::Adjust() {
    auto* rectTransform = object.Get<RectTransform>();
    if (!rectTransform) {
        Log::Error("RectTransform is not assigned.");
        return;
    }
    const auto* grid = object.Get<GridLayout>();
    if (!grid) {
        Log::Error("Grid Layout Group component is not found on the RectTransform.");
        return;
    }
    const auto count =
        std::ranges::count_if(transform.Children(), [](const Transform* child) { return child->object.ActiveSelf(); });
    // The division is in floats so that a part-filled row counts whole: 7 active children in 3
    // columns give 2.33, hence 3 rows.
    const float rows = std::ceil(static_cast<float>(count) / static_cast<float>(grid->columns));
    rectTransform->SetHeight(rows * (grid->cellSize.y + grid->spacing.y));
}

} // namespace bw
