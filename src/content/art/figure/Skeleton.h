#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/math/Math.h"

namespace bw {

/// The joints of a figure, parents first. `Spine` faces where the weapon aims and is the one to turn toward a
/// target; `Chest` sits in the same place and carries the stance's twist. `Grip` is the weapon socket.
enum class FigureJoint {
    Hips,
    Spine,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    RightArm,
    RightForearm,
    Grip,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

/// The measures that meshes, clips and the ragdoll share. At rest a figure faces +z and its limbs hang along -y.
namespace Skeleton {

constexpr std::size_t JointCount = 15;
constexpr float UpperArm = 0.7F;
constexpr float Forearm = 0.8F;
constexpr float Thigh = 0.66F;
constexpr float Shin = 0.62F;
constexpr float AnkleHeight = 0.34F;
/// From the neck up to the middle of the head.
constexpr float HeadRise = 0.74F;

struct Bone {
    const char* name;
    std::optional<FigureJoint> parent;
    Vec3 offset;
};

const Bone& BoneOf(FigureJoint joint);

/// One value for each joint.
template <class T>
struct PerJoint : std::array<T, JointCount> {
    T& operator[](FigureJoint joint) { return this->at(static_cast<std::size_t>(joint)); }
    const T& operator[](FigureJoint joint) const { return this->at(static_cast<std::size_t>(joint)); }
};

constexpr std::array<FigureJoint, JointCount> Joints = [] {
    std::array<FigureJoint, JointCount> joints{};
    for (std::size_t i = 0; i < JointCount; ++i) {
        joints[i] = static_cast<FigureJoint>(i);
    }
    return joints;
}();

} // namespace Skeleton
} // namespace bw
