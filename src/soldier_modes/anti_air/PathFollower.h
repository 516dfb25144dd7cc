#pragma once

#include "engine/scene/PathComponent.h"

namespace bw {

class Aircraft;

/// Moves an aircraft's body along its path, facing the way it goes. When the path changes it carries on from the
/// nearest point of the new one.
class PathFollower final : public Component {
public:
    Ref<Aircraft> aircraft;
    Ref<PathComponent> path;
    EndOfPath endOfPathInstruction = EndOfPath::Loop;
    /// Units per second.
    float speed = 5;

private:
    void OnStart() override;
    void Update() override;

    float distanceTravelled = 0;
};

} // namespace bw
