/*
 * Places the number at the bottom of a building's bounds, at the lowest x, and raises it in step
 * with the fill. `SetupIndicator` must come first, since it works out the two ends between which
 * `UpdatePosition` moves.
 */
#include "meta/base_building/BaseBuildingResourceIndicator.h"

#include "core/tweens/Entrances.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace bw {
namespace {

constexpr float PopSeconds = 0.4F;

} // namespace

void BaseBuildingResourceIndicator::SetupIndicator(const Transform& fillObjectTransform, const Bounds& objectBounds) {
    // Beside the building rather than under it, so that its punches leave the number alone.
    _indicatorRoot->SetParent(fillObjectTransform.Parent(), false);
    _startPosition =
        fillObjectTransform.LocalPosition() + Vec3(objectBounds.min.x, objectBounds.min.y, objectBounds.Center().z);
    // The top of the same edge: for bounds 4 high, a fill of 0.5 puts the number 2 above its
    // start.
    _targetPosition = _startPosition + Axis::Up * objectBounds.Size().y;
    UpdatePosition(0);

    OpenPopup(_indicatorRoot->object, *_indicatorRoot, PopSeconds);
}

void BaseBuildingResourceIndicator::UpdateResourceText(int resourceAmount) {
    if (resourceAmount >= 0) {
        _collectedResourceText->SetNumber(resourceAmount);
    }
}

void BaseBuildingResourceIndicator::UpdatePosition(float normalizedValue) {
    _indicatorRoot->SetLocalPosition(Lerp(_startPosition, _targetPosition, normalizedValue));
}

} // namespace bw
