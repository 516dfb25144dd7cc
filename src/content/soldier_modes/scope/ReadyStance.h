#pragma once

#include "content/art/figure/Figure.h"
#include "engine/scene/SceneObject.h"

namespace bw {

/// Turns the chest of the figure under its object to the right. Seen from behind, a weapon that points straight along
/// the aim is hidden by its owner; shots are fired through the scope, where the figure is out of view.
class ReadyStance final : public Component {
private:
    static constexpr Vec3 Turn{-8, 34, 0};

    void LateUpdate() override {
        if (const auto* rig = object.GetInChildren<FigureRig>()) {
            Transform& chest = *rig->joints[FigureJoint::Chest];
            chest.SetLocalRotation(Euler(Turn) * chest.LocalRotation());
        }
    }
};

} // namespace bw
