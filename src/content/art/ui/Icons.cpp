/*
 * Makes one painted sprite per icon number, 100 units at 1.76 or 176 pixels square, and returns
 * null for `Icon::None`.
 */
#include "content/art/ui/Icons.h"

#include "content/art/ui/IconArt.h"
#include "content/art/ui/Painter.h"

namespace bw {

SpritePtr IconSprite(Icon icon) {
    constexpr float PixelsPerUnit = 1.76f;
    if (icon == Icon::None) {
        return nullptr;
    }
    return PaintedSprite("icon/" + std::to_string(static_cast<int>(icon)), {IconUnits, IconUnits}, PixelsPerUnit,
                         [icon](Painter& painter) { PaintIcon(painter, icon); });
}

} // namespace bw
