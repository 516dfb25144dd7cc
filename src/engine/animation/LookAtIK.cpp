#include "engine/animation/LookAtIK.h"

namespace bw {

void LookAtIK::LateUpdate() {
    if (weight <= 0 || !bone || !target) {
        return;
    }
    const Quat animated = bone->Rotation();
    // Turning the bone moves the sight too; a few rounds settle it.
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        bone->SetRotation(LookRotation(target->Position() - bone->TransformPoint(sight), transform.Up()));
    }
    bone->SetRotation(Slerp(animated, RotateTowards(animated, bone->Rotation(), maxAngle), weight));
}

} // namespace bw
