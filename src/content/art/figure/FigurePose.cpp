/*
 * Turns a pose, given as torso turns and targets for hands and feet, into a rotation for each
 * joint relative to its parent. `SolvePose` sets the torso first, because the arms start from the
 * chest's turn and the legs from that of the hips. `Reach` bends each two-bone limb toward its
 * target, and the inverse of the parent's turn then makes the result local. `Mix` blends the
 * targets before solving, so hands and feet travel straight between poses.
 */
#include "content/art/figure/FigurePose.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

using enum FigureJoint;
using Skeleton::BoneOf;

struct Limb {
    float upper;
    float lower;
    /// 1 when the middle joint sticks out forward like a knee, -1 when backward like an elbow.
    float bend;
};

constexpr Limb Arm{Skeleton::UpperArm, Skeleton::Forearm, -1};
constexpr Limb Leg{Skeleton::Thigh, Skeleton::Shin, 1};

struct LimbTurns {
    Quat upper;
    Quat lower;
};

// Limbs hang along their own -y, so +y is set against the direction and x along the hinge. The
// hinge must have length 1 and be square to the direction, or the matrix is no rotation.
Quat HangAlong(const Vec3& direction, const Vec3& hinge) {
    const Vec3 up = -glm::normalize(direction);
    return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
}

/// Both turns are in the space of the arguments. The middle joint leans toward `pole`.
LimbTurns Reach(const Limb& limb, const Vec3& start, const Vec3& target, const Vec3& pole) {
    const Vec3 along = glm::normalize(target - start);
    // A target out of reach leaves the limb almost straight and pointing at it. The target must
    // differ from the start, and the pole must not lie on the line between them.
    const float span = std::clamp(glm::distance(start, target), 0.2F, limb.upper + limb.lower - 0.001F);
    const Vec3 outward = glm::normalize(pole - along * glm::dot(pole, along));
    // The law of cosines gives how far along the line the middle joint lies: with both bones 1
    // long and a span of 1.6 it is 0.8, and the bulge is 0.6.
    const float toMiddle = (span * span + limb.upper * limb.upper - limb.lower * limb.lower) / (2 * span);
    const float bulge = std::sqrt(std::max(0.0F, limb.upper * limb.upper - toMiddle * toMiddle));
    const Vec3 middle = along * toMiddle + outward * bulge;
    // The sign of `bend` makes the hinge of a hanging arm or leg point to +x alike, although
    // elbows and knees bend opposite ways.
    const Vec3 hinge = glm::cross(-along, outward * limb.bend);
    return {HangAlong(middle, hinge), HangAlong(along * span - middle, hinge)};
}

/// The foremost point under the barrel that the left arm can reach.
Vec3 SupportPoint(const FigurePose& pose, const Vec3& shoulder) {
    constexpr float Foremost = 1.05F;
    constexpr float Nearest = 0.4F;
    const Quat weapon = Euler(pose.weaponTurn);
    const Vec3 base = pose.rightHand + weapon * Vec3(-0.06F, 0.04F, 0);
    const Vec3 barrel = weapon * Vec3(0, 0, 1);
    // Slightly less than the limit in `Reach`, so the hand gets to the chosen point with the elbow
    // still bent.
    const float reach = Arm.upper + Arm.lower - 0.03F;
    const float closest = glm::dot(shoulder - base, barrel);
    const float gap = glm::distance(base + barrel * closest, shoulder);
    // The far point where the barrel leaves the arm's sphere of reach. If the barrel lies outside
    // it, the root is 0 and the point nearest the shoulder is used.
    const float farthest = closest + std::sqrt(std::max(0.0F, reach * reach - gap * gap));
    return base + barrel * std::clamp(farthest, Nearest, Foremost);
}

void SolveArms(const FigurePose& pose, Skeleton::PerJoint<Quat>& turns) {
    const Quat chest = turns[Chest];
    const Vec3 leftShoulder = chest * BoneOf(LeftArm).offset;
    const Vec3 leftHand = Lerp(pose.leftHand, SupportPoint(pose, leftShoulder), pose.support);
    const LimbTurns left = Reach(Arm, leftShoulder, leftHand, chest * Vec3(-0.9F, -0.6F, -0.6F));
    const LimbTurns right =
        Reach(Arm, chest * BoneOf(RightArm).offset, pose.rightHand, chest * Vec3(0.9F, -0.6F, -0.6F));
    turns[LeftArm] = glm::inverse(chest) * left.upper;
    turns[LeftForearm] = glm::inverse(left.upper) * left.lower;
    turns[RightArm] = glm::inverse(chest) * right.upper;
    turns[RightForearm] = glm::inverse(right.upper) * right.lower;
    // Cancels the whole arm, so the weapon keeps `weaponTurn` however the elbow bends.
    turns[Grip] = glm::inverse(right.lower) * Euler(pose.weaponTurn);
}

void SolveLeg(const FigurePose& pose, bool isLeft, Skeleton::PerJoint<Quat>& turns) {
    const FigureJoint thigh = isLeft ? LeftThigh : RightThigh;
    const Quat hips = turns[Hips];
    // Legs are solved in the figure's root space, so the feet stay planted while the hips move.
    // The ankle height is added to the target, so a foot at y 0 has its sole on the ground.
    const Vec3 hip = BoneOf(Hips).offset + pose.hips + hips * BoneOf(thigh).offset;
    const Vec3 ankle = (isLeft ? pose.leftFoot : pose.rightFoot) + Vec3(0, Skeleton::AnkleHeight, 0);
    const LimbTurns leg = Reach(Leg, hip, ankle, hips * Vec3(isLeft ? -0.2F : 0.2F, 0.25F, 1));
    turns[thigh] = glm::inverse(hips) * leg.upper;
    turns[isLeft ? LeftShin : RightShin] = glm::inverse(leg.upper) * leg.lower;
    turns[isLeft ? LeftFoot : RightFoot] =
        glm::inverse(leg.lower) * Euler(isLeft ? pose.leftFootTurn : pose.rightFootTurn);
}

} // namespace

FigurePose Mix(const FigurePose& from, const FigurePose& to, float amount) {
    using P = FigurePose;
    FigurePose mixed;
    // A new vector in `FigurePose` has to be listed here, or mixed poses would keep its default.
    for (const auto part :
         {&P::hips, &P::hipsTurn, &P::spineTurn, &P::chestTurn, &P::headTurn, &P::leftFoot, &P::rightFoot,
          &P::leftFootTurn, &P::rightFootTurn, &P::leftHand, &P::rightHand, &P::weaponTurn}) {
        mixed.*part = Lerp(from.*part, to.*part, amount);
    }
    mixed.support = std::lerp(from.support, to.support, amount);
    return mixed;
}

Skeleton::PerJoint<Quat> SolvePose(const FigurePose& pose) {
    Skeleton::PerJoint<Quat> turns{};
    turns[Hips] = Euler(pose.hipsTurn);
    turns[Spine] = Euler(pose.spineTurn);
    turns[Chest] = Euler(pose.chestTurn);
    turns[Head] = Euler(pose.headTurn);
    SolveArms(pose, turns);
    SolveLeg(pose, true, turns);
    SolveLeg(pose, false, turns);
    return turns;
}

} // namespace bw
