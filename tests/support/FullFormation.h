#pragma once

#include "engine/math/Math.h"

namespace bw {

class Player;

/// The heaviest run there can be, for measuring: the real level scene, with the formation weaving along a track strewn
/// with triggers that it passes through unchanged.
namespace FullFormation {

inline constexpr int TriggerCount = 150;
inline constexpr Vec3 TriggerSize{2, 1.6F, 1};
/// How long the formation stays among the triggers.
inline constexpr int Frames = 2000;

Vec3 TriggerCenter(int index);

/// Takes a fresh player there, and on until the formation has all its columns, each of `length`, strung out.
void Enter(Player& player, int length);
/// Plays a frame, with the finger swinging from side to side.
void Weave(Player& player);

} // namespace FullFormation
} // namespace bw
