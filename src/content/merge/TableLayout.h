#pragma once

#include "engine/math/Math.h"

namespace bw {

/// Where things are on the workbench, in world space. It stands behind the track's start and overlaps it a little.
namespace TableLayout {

inline constexpr float Top = 0.6F;
inline constexpr float HalfWidth = 8.9F;
inline constexpr float BackZ = -1.8F;
inline constexpr float FrontZ = -24;

inline constexpr Vec2Int GridSize{7, 6};
inline constexpr float Cell = 2;
inline constexpr Vec3 FirstCell{-6, Top, -17.4F};
/// The height of the grid's tiles and of the slots' floors, on which blocks stand.
inline constexpr float Floor = Top + 0.2F;
inline constexpr float BlockHeight = 1;

inline constexpr int SlotCount = 4;
inline constexpr float SlotZ = -21.4F;
inline constexpr float SlotRowWidth = 16.4F;
inline constexpr float SlotSize = SlotRowWidth / SlotCount;
/// Of a block in a slot.
inline constexpr float SeatedScale = 0.54F;

inline constexpr float BeltWidth = 5.6F;
inline constexpr float BeltStartZ = -5;
inline constexpr float CameraPitch = 60;

/// The middle of a cell, or a point between cells.
constexpr Vec3 CellAt(float x, float y) {
    return {FirstCell.x + x * Cell, Top, FirstCell.z + y * Cell};
}

/// Of a row of `count` slots.
constexpr Vec3 SlotAt(int index, int count) {
    return {SlotRowWidth * ((static_cast<float>(index) + 0.5F) / static_cast<float>(count) - 0.5F), Top, SlotZ};
}

} // namespace TableLayout

} // namespace bw
