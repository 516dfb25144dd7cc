#pragma once

#include "engine/scene/Component.h"

namespace bw {

class SkyHunterController;
class SkyHunterModeController;

/// On the helicopter, beside the collider that enemies look for. It counts who sees it, and has it circle slowly while
/// anyone does.
class SkyHunterDamageReceiver final : public Component {
public:
    Ref<SkyHunterModeController> _skyHunterModeController;
    Ref<SkyHunterController> _skyHunterController;
    /// What enemies look and shoot at.
    Ref<Transform> PlayerShootPoint;

    int TotalEnemyInsightCount() const { return _totalEnemyInsightCount; }
    void SetTotalEnemyInsightCount(int count);
    void EnemyInsight() { SetTotalEnemyInsightCount(_totalEnemyInsightCount + 1); }
    void EnemyOutsight() { SetTotalEnemyInsightCount(_totalEnemyInsightCount - 1); }
    /// For a watcher that keeps in `isCounted` whether it is in the count: puts it in or takes it out.
    void ReportSight(bool& isCounted, bool isSeeing);
    /// Whether nothing on these layers stands between that point and the helicopter.
    bool IsSeenFrom(Vec3 eye, LayerMask layers) const;
    void TakeDamage(float damage);

private:
    int _totalEnemyInsightCount = 0;
};

} // namespace bw
