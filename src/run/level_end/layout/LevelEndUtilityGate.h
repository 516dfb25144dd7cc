#pragma once

#include "run/level_end/LevelEndController.h"
#include "run/level_end/layout/FillingGate.h"

namespace bw {

/// A gate that, once filled, gives the gun an extra gun, burning or split bullets, or the cannon.
class LevelEndUtilityGate final : public FillingGate {
public:
    LevelEndGateType _gateType = LevelEndGateType::DoubleGun;

private:
    void GivePrize() override { LevelEndController::Instance()->HandleGateTrigger(_gateType, 0, false); }
};

} // namespace bw
