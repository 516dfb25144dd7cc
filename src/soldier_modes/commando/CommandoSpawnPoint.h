#pragma once

#include "soldier_modes/framework/mission/EnemyInitializer.h"
#include "soldier_modes/framework/mission/WeightedIntegerSelector.h"

namespace bw {

class CommandoEnemy;
class CommandoModeController;

/// An enemy's place in cover on a commando map, and how he fights from it.
class CommandoSpawnPoint final : public EnemyInitializer {
public:
    Ref<Transform> jumpFromPoint;
    /// From cover to the firing position, in the point's own space.
    Vec3 moveTo;
    float hideDuration = 1;
    float revealDuration = 2;
    float transitionDuration = 0.3F;
    /// Bullets in a burst.
    std::vector<WeightedIntegerSelector::WeightedValue> weightedFireChances;
    float hitChance = 0.5F;
    /// Of a bullet that misses.
    float bulletSpeed = 45;

    void SpawnEnemy(CommandoEnemy& enemy, CommandoModeController& controller);
};

} // namespace bw
