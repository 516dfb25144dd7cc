#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace bw {

struct UiPainter;

/// Something that a canvas draws in an element's rectangle while it is enabled: over its parent and earlier siblings,
/// under its children. It adds a `RectTransform` to an object that has none.
class Graphic : public Component {
public:
    RectTransform& rect = RectTransform::Of(object);
    Color color;
    /// Whether a touch on the rectangle stops here, even when nothing shows. The touch goes to the nearest handler on
    /// this object or above it. On for images, off for the other graphics.
    bool raycastTarget = false;
    /// Widens the touchable rectangle on every side, in canvas units.
    float touchMargin = 0;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// Never called in a game that does not draw, so it must not change the game.
    virtual void Draw(const UiPainter& painter) = 0;
};

} // namespace bw
