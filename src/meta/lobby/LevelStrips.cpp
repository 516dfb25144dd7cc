/*
 * Fills two kinds of level strip around the player's present level. Markers are appended, so the
 * order of the AddMarker calls is the order on the strip.
 */
#include "meta/lobby/LevelStrips.h"

#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "core/util/Saturating.h"
#include "meta/lobby/LevelIndicator.h"

namespace bw {

void LevelStrip::AddMarker(int ahead) {
    // Saturates, so a level near the integer limit does not overflow.
    const int level = SaturatingAdd(SaveManager::Instance()->LevelIndex(), ahead);
    const bool isSoldierLevel =
        LevelManager::Instance()->GetLevelType(level) == LevelManager::LevelType::SoldierLevelEnd;
    if (ahead != 0) {
        const Template<LevelIndicator>& coming = isSoldierLevel ? soldierIndicator : passiveIndicator;
        // A level already won looks the same whether or not it was a soldier level.
        AddLevelIndicator(ahead < 0 ? passedIndicator : coming, *Content, level);
        return;
    }
    LevelIndicator& active = AddLevelIndicator(activeIndicator, *Content, level);
    if (isSoldierLevel) {
        active.CurrentLevelSoldier();
    }
}

void LevelIndicatorUpper::OnStart() {
    constexpr int LevelsAhead = 9;
    // Counts from 9 down to -1, which makes 11 markers with the active one next to last.
    for (int ahead = LevelsAhead; ahead >= -1; --ahead) {
        AddMarker(ahead);
    }
}

void VerticalLevelIndicator::OnStart() {
    constexpr int LevelsAhead = 10;
    for (int ahead = -1; ahead <= LevelsAhead; ++ahead) {
        AddMarker(ahead);
    }
}

} // namespace bw
