/*
 * Fills one era's heading from the saved weapon year and sizes its grid to the cards it holds.
 */
#include "meta/weapons/GridYearMap.h"

#include "core/save/SaveManager.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/weapons/WeaponCard.h"

#include <fmt/core.h>

namespace bw {

void GridYearMap::SetUnlockText() const {
    const int year = SaveManager::Instance()->CurrentWeaponYear();
    const auto unlocked =
        std::ranges::count_if(weaponCards, [year](const WeaponCard* card) { return card->weaponYear <= year; });
    unlockCountLabel->SetText(fmt::format("{0}/{1}", unlocked, weaponCards.size()));
    yearsLabel->SetText(fmt::format("{0} - {1}", startYear, endYear));
    ageLabel->SetText(ageName);
}

void GridYearMap::AdjustGridSize() const {
    const auto& layout = gridTransform->object.Require<GridLayout>();
    // Rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows. The column count must not be
    // zero.
    const int rows = (static_cast<int>(weaponCards.size()) + layout.columns - 1) / layout.columns;
    // Each row brings its spacing, the last one too, which leaves a gap under the grid.
    gridTransform->SetHeight(static_cast<float>(rows) * (layout.cellSize.y + layout.spacing.y) + layout.padding.top);
}

} // namespace bw
