#pragma once

#include "content/art/figure/FigurePose.h"
#include "engine/animation/AnimationClip.h"

namespace bw {

/// The figure's moves. None of them carries the figure's root anywhere: rules move it. Clips marked "once" hold
/// their last pose; the others loop.
enum class FigureClip {
    /// Weapon held low across the body.
    Idle,
    /// Proud and restless, for being looked at from the front.
    LobbyIdle,
    LookAround,
    /// Looks right at about 3 units a second.
    Walk,
    /// Looks right at about 9 units a second.
    Run,
    /// A run with empty, swinging arms.
    Charge,
    /// The weapon points along the spine's +z, about 2.9 above the ground.
    Aim,
    /// Once, 0.3 s: recoil from and back to `Aim`.
    Fire,
    /// Once, 1.2 s; it ends as it begins, so a state that is its own `next` repeats it.
    Reload,
    /// Kneeling, about 4.1 tall.
    Crouch,
    /// Once, 0.45 s: a shot leaning out of cover, which ends in `Crouch`.
    LeanOutFire,
    /// Once, 0.7 s: 0.53 s tucked in the air, then the landing.
    Jump,
    /// Hands on a wheel. The seat is 0.65 above the root.
    Sit,
    /// Once, 0.35 s: a flinch.
    Hit,
    /// Once, 1.2 s: topples onto its back.
    Fall,
    Cheer,
    /// Heavy breathing and a roar, with empty hands.
    GiantIdle,
    /// Looks right at about 1.5 units a second times the figure's scale.
    GiantWalk,
};

/// The clip, made on first use and shared. It keys every joint.
SharedClip ClipOf(FigureClip clip);

/// The same for the chest, head and arms alone, to play on an upper layer.
SharedClip UpperBodyClipOf(FigureClip clip);

/// The pose at `phase`, which runs from 0 to 1 over the clip.
FigurePose PoseOf(FigureClip clip, float phase);

} // namespace bw
