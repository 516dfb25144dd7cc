#pragma once

#include "engine/ui/RectTransform.h"

#include <array>

namespace bw {

/// Phones from 9:16 to 9:21, and a tablet's 3:4; the first is the shape that the screens were laid out on.
inline constexpr std::array<Vec2Int, 4> PhoneShapes{{{540, 960}, {540, 1170}, {540, 1260}, {600, 800}}};

/// How a popup's panel sits on the screen, in canvas units: the share of the screen's height over it, the middle of
/// its main button over the bottom edge, and the tallest band of bare panel between its title and its lower edge,
/// where anything drawn (a box, a picture, a text) counts as covering the panel.
struct PopupShape {
    float overShare;
    float button;
    float bareBand;
};

PopupShape ShapeOf(const RectTransform& panel, const Component& button);
/// A popup on a taller screen leaves no more dimmed scene over it than on a 9:16 one, keeps its main button within
/// the same reach of the thumb, and has no band of bare panel taller than a tenth of the screen.
void ExpectFillsTheScreenAsAtRest(const PopupShape& shape, const PopupShape& atRest);

} // namespace bw
