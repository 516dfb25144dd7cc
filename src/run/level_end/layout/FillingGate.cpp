/*
 * Counts accepted hits towards a requirement, mirrors the share on the fill images, and pays the
 * prize at the drive-through only if the requirement was met.
 */
#include "run/level_end/layout/FillingGate.h"

#include "engine/ui/UiImage.h"

namespace bw {

void FillingGate::TakeDamage(int /*damage*/) {
    if (IsTriggered() || !TakeTick()) {
        return;
    }
    ++_hitCount;
    UpdateFill();
    if (!IsFilled() || PunchesWhenFilled()) {
        Punch();
    }
}

void FillingGate::UpdateFill() {
    for (UiImage* image : _fillImage) {
        // With 20 hits required, 5 give a fill of 0.25.
        image->fillAmount = InverseLerp(0, static_cast<float>(_hitRequirement), static_cast<float>(_hitCount));
    }
}

void FillingGate::Grant() {
    if (IsFilled()) {
        GivePrize();
    }
}

} // namespace bw
