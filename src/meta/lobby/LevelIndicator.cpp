/*
 * Copies a marker template into a strip, numbers it and returns it so that the caller can adjust
 * it further.
 */
#include "meta/lobby/LevelIndicator.h"

#include "engine/ui/Text.h"

namespace bw {

void LevelIndicator::Setup(int level) {
    levelLabel->SetNumber(level);
}

LevelIndicator& AddLevelIndicator(const Template<LevelIndicator>& look, Transform& strip, int level) {
    LevelIndicator& marker = Instantiate(look, &strip);
    marker.Setup(level);
    return marker;
}

} // namespace bw
