#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// The needle over the prize wheel: each peg between two slices bends it aside, and it snaps back with a tick.
class WheelNeedle final : public Component {
public:
    /// Turns clockwise, and has a slice centred at the top while its angle is 0.
    Ref<Transform> wheel;
    int sliceCount = 1;

private:
    void LateUpdate() override;

    float _bend = 0;
    int _slice = 0;
};

} // namespace bw
