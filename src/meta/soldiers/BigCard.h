#pragma once

#include "core/soldiers/SoldierType.h"
#include "meta/soldiers/RankCard.h"

namespace bw {

class SoldiersScreenUI;
class Text;

/// A soldier's large card, with its stats now and at the next level. The soldier gate shows it without a screen:
///
///     card.Setup(soldier, nullptr, true);
class BigCard final : public RankCard {
public:
    struct StatTextToValueMap {
        Ref<Text> damageCurrent;
        Ref<Text> damageNext;
        Ref<Text> reloadSpeedCurrent;
        Ref<Text> reloadSpeedNext;
        Ref<Text> magazineCurrent;
        Ref<Text> magazineNext;
    };

    Ref<Text> upgradeAvailableText;
    Ref<Text> upgradeUnAvailableText;
    Ref<Text> upgradeCostLabel;
    StatTextToValueMap statToTextMaps;

    void Setup(Soldier& shown, SoldiersScreenUI* screen, bool hideUpgradeButton);
    void UpgradeSoldier() override;

private:
    void ShowStats();
};

} // namespace bw
