#pragma once

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace bw {

class RectTransform;
class Text;
class WeaponCard;

/// One era's grid of weapon cards, with its heading.
struct GridYearMap {
    int startYear = 0;
    int endYear = 0;
    std::string ageName;
    /// Has a GridLayout, whose top padding is the heading's room.
    Ref<RectTransform> gridTransform;
    Ref<Text> unlockCountLabel;
    Ref<Text> yearsLabel;
    Ref<Text> ageLabel;
    std::vector<Ref<WeaponCard>> weaponCards;

    void SetUnlockText() const;
    /// Makes the grid as high as its rows; a partly filled one counts in full.
    void AdjustGridSize() const;
};

} // namespace bw
