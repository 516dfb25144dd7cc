#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace bw {

/// A red button that the first bullet to roll over it presses, leaving a green one in its place.
class FloorButton : public Component {
public:
    /// Built hidden, and not under this object.
    Ref<SceneObject> greenButton;

    void OnTriggerEnter(Collider& other) final;

private:
    virtual void Press() = 0;
};

/// Swings its gates open.
class GroundGate final : public FloorButton {
public:
    std::vector<Ref<Transform>> groundGates;

private:
    void Press() override;
};

/// Folds its spikes away, and makes them harmless at once.
class GroundSpike final : public FloorButton {
public:
    struct ObstacleRotationMap {
        /// Its object carries the collider.
        Ref<Transform> obstacle;
        Vec3 targetRotation;
    };

    std::vector<ObstacleRotationMap> obstacleRotationMaps;

private:
    void Press() override;
};

} // namespace bw
