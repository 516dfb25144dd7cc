#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Text;

/// The number of stars that a stage still needs, floating beside its building and rising with the fill.
class BaseBuildingResourceIndicator final : public Component {
public:
    /// Turns to the camera by itself. It moves into the base that it labels, and so slides away with it.
    Ref<Transform> _indicatorRoot;
    Ref<Text> _collectedResourceText;

    void SetupIndicator(const Transform& fillObjectTransform, const Bounds& objectBounds);
    /// A negative amount leaves the text as it is.
    void UpdateResourceText(int resourceAmount);
    void UpdatePosition(float normalizedValue);
    void Hide() { _indicatorRoot->object.SetActive(false); }

private:
    Vec3 _startPosition;
    Vec3 _targetPosition;
};

} // namespace bw
