#pragma once

#include "core/util/ExtensionMethods.h"
#include "soldier_modes/framework/damage/Damageable.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "soldier_modes/framework/tutorial/SoldierModTutorial.h"
#include "soldier_modes/framework/tutorial/SoldierTutorialCanvas.h"

namespace bw {

/// The hint of the tap-to-shoot missions: a moment after the start, the enemies that have appeared by then are marked
/// whenever they can be hit.
class TargetIconTutorial final : public SoldierModTutorial {
public:
    /// What the line of sight to an enemy is tested against.
    LayerMask enemyLayer = MissionMasks::Limbs;

private:
    static constexpr float DelaySeconds = 2;

    void ShowTutorial() override {
        ExtensionMethods::Delay(
            *this, [this] { MarkEnemies(); }, DelaySeconds);
    }
    void MarkEnemies() const {
        SoldierTutorialCanvas::Instance()->SetTargetIconPositionFromWorld(object.GetAllInChildren<EnemyHealth>(),
                                                                          enemyLayer);
    }
};

using CommandoTutorial = TargetIconTutorial;

} // namespace bw
