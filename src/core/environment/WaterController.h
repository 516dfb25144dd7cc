#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

/// Stands for the level's water. Missions whose maps lie to the left of the track tell it when they come and go;
/// their ground covers the water, so it has nothing to do about it.
class WaterController : public Singleton<WaterController> {
public:
    void CloseLeftWater() {}
    void OpenLeftWater() {}
};

} // namespace bw
