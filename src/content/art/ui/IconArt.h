#pragma once

#include "content/art/ui/Icons.h"

namespace bw {

class Painter;

/// The side of the square that an icon is drawn in.
inline constexpr float IconUnits = 100;

/// Draws an icon over the painter's first `IconUnits` units, for sprites that have one as a part.
void PaintIcon(Painter& painter, Icon icon);

} // namespace bw
