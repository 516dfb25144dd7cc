#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <vector>

/// The painted surfaces that the UI kit is made of, for the odd element that the kit has no builder for. Each is made
/// once per game and painted when first drawn. One pixel is one canvas unit.
namespace bw::Skins {

// Nine-sliced: they keep their corners at any size.

/// A button, ribbon or sign whose shorter side is `side`: ink outline, darker lip, highlight. Pressed, its face has
/// sunk by `PressShare` of the lip.
SpritePtr Chunky(Color color, float side, bool isPressed = false);
float ChunkyLip(float side);
Color LipColor(Color face);
inline constexpr float PressShare = 0.7f;
/// A panel or card: ink outline and lip, no highlight.
SpritePtr Plate(Color color, bool isSmall = false);
inline constexpr float SmallPlateRadius = 40;
/// White, to be tinted: a plain box and a frame, both with corners of `RoundedRadius`.
SpritePtr Rounded();
SpritePtr Frame();
inline constexpr float RoundedRadius = 32;
/// The glossy inside of a bar, `2 * RoundedRadius` high.
SpritePtr BarFill(Color color);

// White, to be tinted.

SpritePtr Disc();
SpritePtr Ring();
/// A soft spot of light, and sun rays for behind a reward.
SpritePtr Glow();
SpritePtr Rays();
/// Clear in the middle and opaque at the edges: damage flashes.
SpritePtr Vignette();
/// Opaque at the top and clear at the bottom.
SpritePtr Fade();
/// Two by two faint squares that repeat.
SpritePtr Checker();

// In their own colours.

SpritePtr Gradient(Color top, Color bottom);
/// The round handle of a switch.
SpritePtr Knob();
/// A figure of eight whose middle line goes `LoopReach` from its centre.
SpritePtr Loop();
inline constexpr Vec2 LoopSize{480, 220};
inline constexpr Vec2 LoopReach{215, 85};
/// The point under a sign or bubble; its top `TailOverlap` units cover the outline of what it hangs from.
SpritePtr Tail(Color color);
inline constexpr Vec2 TailSize{56, 40};
inline constexpr float TailOverlap = 10;
/// Half a ring of equal coloured slices, left to right, with its hub `GaugeMargin` above the middle of the bottom edge.
SpritePtr Gauge(const std::vector<Color>& slices);
inline constexpr Vec2 GaugeSize{696, 360};
inline constexpr float GaugeMargin = 12;
/// Points up; turn it about `NeedlePivot`.
SpritePtr Needle();
inline constexpr Vec2 NeedleSize{80, 260};
inline constexpr Vec2 NeedlePivot{0.5f, 40.0f / 260};
/// A prize wheel with a studded rim. Slice 0 is centred at the top and the rest follow clockwise.
SpritePtr PrizeWheel(int slices);
/// The view through a telescopic sight: a square of ink with a round hole and cross hairs.
SpritePtr Scope();

} // namespace bw::Skins
