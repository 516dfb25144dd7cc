#pragma once

#include "core/soldiers/SoldierType.h"
#include "meta/soldiers/RankCard.h"

namespace bw {

class Button;
class SoldiersScreenUI;
class Text;
class UiImage;

/// A soldier's card in the soldiers screen's grid. A tap on it opens the upgrade screen.
class MiniCard final : public RankCard {
public:
    /// The card progress, or on a locked card the mission that unlocks it.
    Ref<Text> cardCountLabel;
    Ref<SceneObject> infoLabelGameObj;
    Ref<Text> requiredCardLabel;
    Ref<UiImage> innerCardProgression;
    /// The card's own button.
    Ref<Button> bigCardOpenButton;
    bool isUpgradeAvailable = false;

    Button& UpgradeButton() const { return *upgradeButton; }
    void Setup(Soldier& shown, SoldiersScreenUI& screen);
    void RefreshUpgrade();
    void UpgradeSoldier() override;
    void ShowCard();

private:
    void OnEnable() override;
};

} // namespace bw
