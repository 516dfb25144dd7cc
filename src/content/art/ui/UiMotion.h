#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Poses its object as a function of the real time since it was enabled: the idle life of a screen. It is decoration
/// only, and goes on in a pause.
class UiMotion final : public Component {
public:
    using Pose = std::function<void(Transform& transform, float seconds)>;

    /// After `duration` seconds it takes its last pose and rests; with 0 it never does.
    explicit UiMotion(Pose pose, float duration = 0) : _pose(std::move(pose)), _duration(duration) {}

private:
    void OnEnable() override;
    void Update() override;

    Pose _pose;
    float _duration;
    float _seconds = 0;
};

/// Keeps a model turning, at so many degrees a second about each of its axes.
void Rotate(SceneObject& object, Vec3 degreesPerSecond);

} // namespace bw
