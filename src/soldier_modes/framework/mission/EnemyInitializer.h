#pragma once

#include "soldier_modes/framework/mission/EnemyController.h"

namespace bw {

/// Gives one of a map's enemies its stats.
class EnemyInitializer : public Component {
public:
    static constexpr float EnemyBaseHealth = 100;

    Ref<bw::EnemyController> EnemyController;
    float _baseDamage = 0;
    bool _useCustomHealth = false;
    int _customBaseHealth = 0;

    /// Does nothing to an enemy without an EnemyTypeHolder.
    virtual void SetEnemyStats(int chapterCompleteCount, int chapterIndex) {
        _chapterCompleteCount = chapterCompleteCount;
        _chapterIndex = chapterIndex;
        if (EnemyController && EnemyController->object.Get<EnemyTypeHolder>()) {
            EnemyController->InitProperties(EnemyBaseHealth, _baseDamage);
        }
    }
    /// For enemies that are made during play.
    void SetStatsByEnemyController(bw::EnemyController& enemy) {
        EnemyController = enemy;
        SetEnemyStats(_chapterCompleteCount, _chapterIndex);
    }
    int BaseHealthRuleSet(ModEnemyType /*type*/) const { return _useCustomHealth ? _customBaseHealth : 1; }

protected:
    int _chapterCompleteCount = 0;
    int _chapterIndex = 0;
};

} // namespace bw
