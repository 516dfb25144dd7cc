#pragma once

#include "content/art/figure/Skeleton.h"

namespace bw {

/// A pose told the way a sculptor would: where the hips, feet and hands are. Knees and elbows follow from it.
/// Turns are Euler angles relative to the parent joint.
struct FigurePose {
    /// How far the hips are from their rest position.
    Vec3 hips{0, -0.03F, 0};
    Vec3 hipsTurn{0, 0, 0};
    Vec3 spineTurn{0, 0, 0};
    Vec3 chestTurn{0, 0, 0};
    Vec3 headTurn{0, 0, 0};
    /// Soles, in the figure's own space.
    Vec3 leftFoot{-0.46F, 0, 0};
    Vec3 rightFoot{0.46F, 0, 0};
    Vec3 leftFootTurn{0, -12, 0};
    Vec3 rightFootTurn{0, 12, 0};
    /// Fists and the weapon's direction, in the spine's space.
    Vec3 leftHand{-1.15F, -0.4F, 0.2F};
    Vec3 rightHand{1.15F, -0.4F, 0.2F};
    Vec3 weaponTurn{0, 0, 0};
    /// At 1 the left fist is under the weapon's barrel, whatever `leftHand` says.
    float support = 0;
};

FigurePose Mix(const FigurePose& from, const FigurePose& to, float amount);

/// The local rotation of every joint. A hand or foot out of reach is pointed at with a straight limb.
Skeleton::PerJoint<Quat> SolvePose(const FigurePose& pose);

} // namespace bw
