#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace bw {

class Transform;

/// A joint's transform relative to its parent.
struct JointPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};

    static JointPose Of(const Transform& joint);
    void ApplyTo(Transform& joint) const;
};

JointPose Mix(const JointPose& from, const JointPose& to, float amount);

template <class T>
struct ClipKey {
    float time = 0;
    T value;
};

/// The keys of one joint, in rising time and joined linearly. A channel without keys is left as it is.
struct JointTrack {
    /// The name of an object below the animated one; empty for the animated object itself.
    std::string joint;
    std::vector<ClipKey<Vec3>> positions;
    std::vector<ClipKey<Quat>> rotations;
    std::vector<ClipKey<Vec3>> scales;

    /// `pose` with the keyed channels replaced by their values at `time`.
    JointPose Sample(float time, JointPose pose) const;
};

/// Keyed local transforms of named joints. A clip is plain data, shared by all that play it.
///
///     AnimationClip open{.length = 0.4F};
///     open.Track("lid").rotations = {{0, Euler(0, 0, 0)}, {0.4F, Euler(-100, 0, 0)}};
struct AnimationClip {
    float length = 0;
    bool loops = false;
    std::vector<JointTrack> tracks{};

    /// The joint's track, added when it is missing.
    JointTrack& Track(const std::string& joint);

    /// Where in the clip a player is after `elapsed` seconds: wrapped when it loops, else held at the end.
    float TimeAfter(float elapsed) const;
};

using SharedClip = std::shared_ptr<const AnimationClip>;

} // namespace bw
