#pragma once

#include "soldier_modes/framework/tutorial/ArrowTutorial.h"

namespace bw {

/// The arrow hints for a weapon that destroys vehicles whole: it marks only the enemies that the map counts, and
/// lifts a tank's arrow clear of its turret.
class PatrolTutorial final : public ArrowTutorial {
private:
    std::vector<EnemyHealth*> MarkedEnemies() const override;
    Bob BobOver(const EnemyHealth& enemy) const override;
};

using SniperTutorial = ArrowTutorial;
using TankTutorial = PatrolTutorial;

} // namespace bw
