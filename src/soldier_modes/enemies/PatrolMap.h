#pragma once

#include "soldier_modes/framework/aiming/AimingMap.h"

namespace bw {

/// A map whose initializers are all `PatrolEnemyInitializer`s. When it is first shown it starts their enemies, with the
/// soldier's spine as their target.
class PatrolMap : public AimingMap {
protected:
    void OnCreate() override { StartEnemies(); }

private:
    void StartEnemies();
};

using SniperMap = PatrolMap;
using TankMap = PatrolMap;

} // namespace bw
