#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class Button;
class Text;
class UiImage;

/// A soldier's card progress, which turns into an upgrade button once there are enough cards: what the stand's and the
/// collection's indicators share.
class CardBar : public Component {
public:
    Ref<Text> cardCountLabel;
    Ref<UiImage> fillerImage;
    Ref<UiImage> fillerWhiteImage;
    bool useFillAnimation = true;
    Ref<SceneObject> fillContainer;
    Ref<SceneObject> upgradeAvailableContainer;
    /// Shown while the money is short.
    Ref<SceneObject> adImg;
    Ref<Text> upgradeCostLabel;
    Ref<Button> button;

    virtual void SetupIndicator(Soldier& soldier);
    void Refresh();
    /// Upgrades for money and cards, or offers more money.
    void TaskOnAdButtonClick();

protected:
    Soldier* currentSoldier = nullptr;

private:
    void OnEnable() override;
    virtual void ShowPrice(bool isAffordable) = 0;
    virtual void ShowUpgraded() = 0;
};

} // namespace bw
