#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

/// Stands for the level's water. Some missions tell it when their map comes and goes; neither call has an effect.
class WaterController : public Singleton<WaterController> {
public:
    void CloseLeftWater() {}
    void OpenLeftWater() {}
};

} // namespace bw
