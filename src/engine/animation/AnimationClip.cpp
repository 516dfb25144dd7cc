/*
 * Samples keyed joint tracks into poses and blends poses. A track starts from the pose handed to
 * it and overwrites just the channels that have keys, so the caller decides what the others show.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

Vec3 Between(const Vec3& from, const Vec3& to, float amount) {
    return Lerp(from, to, amount);
}

Quat Between(const Quat& from, const Quat& to, float amount) {
    return Slerp(from, to, amount);
}

template <class T>
void SampleChannel(const std::vector<ClipKey<T>>& keys, float time, T& value) {
    if (keys.empty()) {
        return;
    }
    // Finds the first key later than `time`, so a time exactly on a key takes that key's value and
    // the divisor below is above 0. With keys at 0 and 0.4, time 0.1 blends a quarter of the way.
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey<T>::time);
    if (next == keys.begin()) {
        value = keys.front().value;
    } else if (next == keys.end()) {
        value = keys.back().value;
    } else {
        const ClipKey<T>& last = *(next - 1);
        value = Between(last.value, next->value, (time - last.time) / (next->time - last.time));
    }
}

} // namespace

JointPose JointPose::Of(const Transform& joint) {
    return {joint.LocalPosition(), joint.LocalRotation(), joint.LocalScale()};
}

void JointPose::ApplyTo(Transform& joint) const {
    joint.SetLocalPosition(position);
    joint.SetLocalRotation(rotation);
    joint.SetLocalScale(scale);
}

JointPose Mix(const JointPose& from, const JointPose& to, float amount) {
    if (amount >= 1) {
        return to;
    }
    return {Between(from.position, to.position, amount), Between(from.rotation, to.rotation, amount),
            Between(from.scale, to.scale, amount)};
}

JointPose JointTrack::Sample(float time, JointPose pose) const {
    SampleChannel(positions, time, pose.position);
    SampleChannel(rotations, time, pose.rotation);
    SampleChannel(scales, time, pose.scale);
    return pose;
}

JointTrack& AnimationClip::Track(const std::string& joint) {
    const auto found = std::ranges::find(tracks, joint, &JointTrack::joint);
    if (found != tracks.end()) {
        return *found;
    }
    // May reallocate `tracks`, which ends references from earlier calls.
    tracks.emplace_back().joint = joint;
    return tracks.back();
}

float AnimationClip::TimeAfter(float elapsed) const {
    // With length 0.4, 1 second wraps to 0.2 in a loop and is held at 0.4 otherwise. A loop of
    // length 0 skips fmod, which would give NaN.
    return loops && length > 0 ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

} // namespace bw
