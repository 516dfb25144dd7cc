#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// The line before the chest, where a gun that has come through every row stops.
class ChestArriveLine final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;

    bool _isTriggered = false;
};

} // namespace bw
