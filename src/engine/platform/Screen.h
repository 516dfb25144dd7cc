#pragma once

#include "engine/math/Math.h"

/// The surface the game is drawn on, in pixels; 540 x 960 until a window says otherwise.
namespace bw::Screen {

inline constexpr Vec2Int DefaultSize{540, 960};
inline constexpr int MaxFrameRate = 60;

Vec2 Size();
void SetSize(Vec2Int pixels);

/// The display's own rate, in frames a second: `MaxFrameRate` until a window finds out otherwise.
int RefreshRate();
void SetRefreshRate(int hertz);

int TargetFrameRate();
/// Never more than `MaxFrameRate`, since some aiming and steering is per frame.
void SetTargetFrameRate(int framesPerSecond);

} // namespace bw::Screen
