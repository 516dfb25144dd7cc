#pragma once

#include "core/soldiers/SoldierType.h"
#include "meta/soldiers/LockableCard.h"

namespace bw {

class CardIndicatorCollectionUI;
class SoldierUpgradeScreenUI;

/// A soldier's card in the collection. A tap on it opens the upgrade screen.
class SoldierCard final : public LockableCard {
public:
    Ref<CardIndicatorCollectionUI> cardIndicator;

    void SetupCard(Soldier& shown, SoldierUpgradeScreenUI& upgradeScreen);
    void SetupCardIndicator();
    void OpenUpgradeScreen();

private:
    void OnCreate() override;

    Ref<SoldierUpgradeScreenUI> _upgradeScreen;
};

} // namespace bw
