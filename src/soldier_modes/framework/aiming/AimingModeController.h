#pragma once

#include "engine/animation/Animator.h"
#include "soldier_modes/framework/aiming/AimingMap.h"
#include "soldier_modes/framework/mission/ShooterModeController.h"

namespace bw {

/// The mode controller of the six scoped and hold-to-fire missions: it hands the soldier to the AimingController on
/// its object, and that controller to the AimingMap.
class AimingModeController : public ShooterModeController {
protected:
    void OnMapInstantiated() override {
        SpawnedModMap->object.Require<AimingMap>().Init(object.Require<AimingController>());
    }
    void SetCharacterProperties(Transform& characterTransform) override {
        object.Require<AimingController>().SetCharacterProperties(characterTransform,
                                                                  characterTransform.object.Require<Animator>());
    }
};

} // namespace bw
