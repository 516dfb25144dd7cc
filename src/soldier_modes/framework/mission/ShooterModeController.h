#pragma once

#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {

/// A mission whose `_soldierModData` is a SniperModData, which it fills with the soldier's stats at the start.
class ShooterModeController : public SoldierModeController {
protected:
    void ApplyModeSoldierStats() override {
        SoldierModeController::ApplyModeSoldierStats();
        const SoldierStat& stat = CurrentLevelStat;
        object.Require<SniperModData>().LoadData(static_cast<float>(stat.health), stat.magazineSize, stat.reloadSpeed,
                                                 static_cast<float>(stat.damage));
    }
};

} // namespace bw
