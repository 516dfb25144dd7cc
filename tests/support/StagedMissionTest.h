#pragma once

#include "engine/platform/Pointer.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "support/GameTest.h"

namespace bw {

/// A fixture that plays a soldier's real mission, without a gate, on a map that the test describes.
class StagedMissionTest : public GameTest {
protected:
    /// Loads the mission with the map that `buildMap` makes, and starts it with the camera in place.
    void Start(SoldierType type, const Template<>& buildMap);

    float Health() const { return mission->_soldierModData->InGameHealth.Get(); }
    int EnemiesLeft() const { return static_cast<int>(mission->SpawnedModMap->AliveEnemies().size()); }
    /// Takes two frames.
    void TapAt(Vec3 point);

    Ref<SoldierModeController> mission;
};

} // namespace bw
