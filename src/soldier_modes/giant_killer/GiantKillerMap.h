#pragma once

#include "soldier_modes/framework/aiming/AimingMap.h"

namespace bw {

/// A map of giants, which need no orders: when it is first shown it only counts them.
class GiantKillerMap final : public AimingMap {
private:
    void OnCreate() override { StartEnemies(); }

    void StartEnemies() { SetupEnemies(PlacedEnemies()); }
};

} // namespace bw
