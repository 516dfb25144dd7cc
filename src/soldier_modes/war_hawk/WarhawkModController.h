#pragma once

#include "core/util/ExtensionMethods.h"
#include "soldier_modes/enemies/PatrolTutorial.h"
#include "soldier_modes/framework/aiming/AimingModeController.h"
#include "soldier_modes/war_hawk/WarhawkMap.h"

namespace bw {

/// The gunship mission, which also shows its map's rock walls from a little after the start until it is won.
class WarhawkModController final : public AimingModeController {
private:
    static constexpr float RockWallsDelay = 5;

    void OnMapInstantiated() override {
        AimingModeController::OnMapInstantiated();
        CloseRocks();
        OnBeforeModeStart.Subscribe(this, [this] {
            ExtensionMethods::Delay(
                *this, [this] { RockWalls().SetActive(true); }, RockWallsDelay);
        });
        OnObjectiveAccomplished.Subscribe(this, &WarhawkModController::CloseRocks);
    }
    void CloseRocks() { RockWalls().SetActive(false); }
    SceneObject& RockWalls() const { return *SpawnedModMap->object.Require<WarhawkMap>().RockWalls; }
};

using WarhawkTutorial = PatrolTutorial;

} // namespace bw
