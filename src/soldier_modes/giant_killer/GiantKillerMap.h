#pragma once

#include "soldier_modes/framework/aiming/AimingMap.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"

namespace bw {

/// A map of giants, which need no orders: when it is first shown it only counts them.
class GiantKillerMap final : public AimingMap {
private:
    void OnCreate() override { StartEnemies(); }

    void StartEnemies() {
        std::vector<Ref<EnemyController>> giants;
        for (const Ref<EnemyInitializer>& initializer : EnemyInitializers) {
            giants.push_back(initializer->EnemyController);
        }
        SetupEnemies(std::move(giants));
    }
};

} // namespace bw
