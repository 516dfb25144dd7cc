#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace bw {

/// Makes a grid as tall as the rows of its active children whenever the pointer enters it. On an object without a
/// RectTransform or a GridLayout it logs an error and changes nothing.
class AdjustRectTransformSize : public Component, public HoverHandler {
public:
    void Adjust();

private:
    void OnPointerEnter(const PointerEvent& /*event*/) override { Adjust(); }
};

} // namespace bw
