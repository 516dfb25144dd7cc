#pragma once

#include "soldier_modes/framework/mission/EnemyInitializer.h"
#include "soldier_modes/sky_hunter/SkyHunterEnemy.h"

namespace bw {

/// Starts its enemy, who must be a `SkyHunterEnemy`, when his floor starts.
class SkyHunterEnemyInitializer final : public EnemyInitializer {
public:
    bool _showPeek = false;
    /// Where a mini giant shows himself.
    Ref<Transform> _jumpPos;

    void StartEnemy(SkyHunterDamageReceiver& receiver) {
        auto& enemy = EnemyController->object.Require<SkyHunterEnemy>();
        if (_showPeek) {
            enemy.SetPeekPosition(*_jumpPos);
        }
        enemy.StartSearchingPlayer(receiver);
    }
};

} // namespace bw
