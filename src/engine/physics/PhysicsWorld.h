#pragma once

#include "engine/physics/ColliderSet.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/TriggerPass.h"
#include "engine/scene/World.h"

namespace bw {

/// Holds the physics layer's state and runs it through the frame. Game code goes through `Physics::` instead.
class PhysicsWorld final : public Service {
public:
    ColliderSet colliders;
    Dynamics dynamics{colliders};

    void Tick(Phase phase) override;

private:
    TriggerPass _triggers{colliders};
};

} // namespace bw
