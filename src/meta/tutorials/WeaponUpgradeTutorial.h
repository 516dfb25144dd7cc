#pragma once

#include "engine/scene/Component.h"
#include "meta/weapons/WeaponUpgradeCard.h"

namespace bw {

class BottomMenuUI;
class Button;
class TutorialHand;

/// On the first visit to the weapon screen, has the player take each upgrade once, free of charge. It never runs again,
/// finished or not.
class WeaponUpgradeTutorial final : public Component {
public:
    struct PointerClickStage {
        Ref<Button> pointerTargetButton;
        /// From the button's middle.
        Vec2 pointerTargetPos;
        std::function<void()> callbackOnFinish;
        Ref<bw::WeaponUpgradeCard> WeaponUpgradeCard;
    };

    Ref<SceneObject> tutorialPanel;
    Ref<BottomMenuUI> bottomMenu;
    Ref<TutorialHand> tutorialHand;
    std::vector<PointerClickStage> pointerClickStages;
    std::vector<Ref<Button>> disableButtons;

    void GoNext();

private:
    void OnStart() override;
    void Finish();

    int stageIndex = -1;
};

} // namespace bw
