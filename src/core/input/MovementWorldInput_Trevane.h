#pragma once

#include "core/input/WorldInputHandler.h"

namespace bw {

/// The simplest user of the drag: carries its object forward and steers it within a lane.
class MovementWorldInput_Trevane : public Component {
public:
    float ForwardSpeed = 10;

private:
    static constexpr float LaneHalfWidth = 4.08F;

    void Update() override {
        Vec3 position = transform.Position();
        position.x = std::clamp(position.x + WorldInputHandler::DeltaX(), -LaneHalfWidth, LaneHalfWidth);
        position.z += ForwardSpeed * Time::Delta();
        transform.SetPosition(position);
    }
};

} // namespace bw
