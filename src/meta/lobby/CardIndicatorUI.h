#pragma once

#include "meta/soldiers/CardBar.h"

namespace bw {

class SoldierStandUI;

/// The stand's card bar. While the money is short it reads "FREE", since a video then pays for the upgrade.
class CardIndicatorUI final : public CardBar {
public:
    Ref<SceneObject> moneyImg;
    Ref<SoldierStandUI> soldierStandUi;

private:
    void ShowPrice(bool isAffordable) override;
    void ShowUpgraded() override;
};

} // namespace bw
