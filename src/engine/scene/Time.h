#pragma once

/// The game clock, in seconds. It stands still while the world is suspended.
namespace bw::Time {

/// Scaled length of this frame; inside a physics step, the length of the step.
float Delta();
/// Length of this frame whatever the time scale.
float UnscaledDelta();
/// Scaled time since the game began.
float Now();
float UnscaledNow();
/// Length of this frame even while the world is suspended.
float RealDelta();
/// Frames run so far, not counting suspended ones.
long Frame();

/// 0 pauses physics, scaled waits and scaled tweens; updates still run, with a delta of 0.
void SetScale(float scale);

float FixedDelta();
void SetFixedDelta(float seconds);
/// How far this frame has come from the last physics step to the next, in [0, 1).
float FixedFraction();

} // namespace bw::Time
