/*
 * Holds the one table of joint names, parents and offsets from the parent, and hands out its rows
 * by reference. The table is static, so a reference stays valid after the call.
 */
#include "content/art/figure/Skeleton.h"

namespace bw::Skeleton {

const Bone& BoneOf(FigureJoint joint) {
    using enum FigureJoint;
    // Rows must stand in FigureJoint's order, because the joint's value is the index.
    static const PerJoint<Bone> Bones{{{
        {"Hips", std::nullopt, {0, 1.68F, 0}},
        {"Spine", Hips, {0, 0.2F, 0}},
        {"Chest", Spine, {0, 0, 0}},
        {"Head", Chest, {0, 1.26F, 0}},
        {"LeftArm", Chest, {-0.8F, 0.92F, 0}},
        {"LeftForearm", LeftArm, {0, -UpperArm, 0}},
        {"RightArm", Chest, {0.8F, 0.92F, 0}},
        {"RightForearm", RightArm, {0, -UpperArm, 0}},
        {"Grip", RightForearm, {0, -Forearm, 0}},
        {"LeftThigh", Hips, {-0.36F, -0.08F, 0}},
        {"LeftShin", LeftThigh, {0, -Thigh, 0}},
        {"LeftFoot", LeftShin, {0, -Shin, 0}},
        {"RightThigh", Hips, {0.36F, -0.08F, 0}},
        {"RightShin", RightThigh, {0, -Thigh, 0}},
        {"RightFoot", RightShin, {0, -Shin, 0}},
    }}};
    return Bones[joint];
}

} // namespace bw::Skeleton
