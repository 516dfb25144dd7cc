/*
 * Sets up a painter for a flat graphic and leaves the drawing itself to Paint.
 */
#include "engine/ui/WorldGraphic.h"

#include "engine/ui/UiPainter.h"

namespace bw {

void WorldGraphic::Draw(DrawList& list) {
    if (color.a <= 0) {
        return;
    }
    UiPainter painter;
    painter.list = &list;
    painter.matrix = faceCamera ? Compose(transform.Position(), list.GetView().rotation, transform.WorldScale())
                                : transform.Matrix();
    Paint(painter);
}

float WorldGraphic::InWorld(float length) const {
    // The larger scale counts: length 2 under scale (3, 1, 1) gives 6.
    const Vec3 scale = transform.WorldScale();
    return length * std::max(scale.x, scale.y);
}

} // namespace bw
