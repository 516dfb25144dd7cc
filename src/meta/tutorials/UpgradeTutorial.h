#pragma once

#include "engine/scene/Component.h"

/// The three steps that teach upgrading a soldier, once, before level 2: the soldiers tab, the first card, and the
/// upgrade button. Each sits on an object of its own, which holds its hand.
namespace bw {

class Button;
class MiniCard;
class SoldiersScreenUI;
class TutorialHand;
class UpgradeTut_SoldierScreen;

/// Keeps the play button off until the soldiers tab has been pressed.
class UpgradeTut_MainScreen final : public Component {
public:
    Ref<Button> cardsButton;
    Ref<Button> playButton;
    Ref<TutorialHand> hand;
    Ref<UpgradeTut_SoldierScreen> soldierUpgrade;

    void StartNext();

private:
    void OnStart() override;
    void LateUpdate() override;
};

/// Keeps the back button off until the first card has been pressed.
class UpgradeTut_SoldierScreen final : public Component {
public:
    Ref<SoldiersScreenUI> soldierScreenUI;
    Ref<Button> backButton;
    Ref<TutorialHand> hand;

    void StartTutorial();
    void StartNext();

private:
    Routine PointAtFirstCard();

    Ref<MiniCard> miniCard;
};

/// Points at the upgrade screen's button, and holds nothing back.
class UpgradeTut_BigCard final : public Component {
public:
    Ref<Button> upgradeButton;
    Ref<TutorialHand> hand;

    void LastStep();

private:
    void OnStart() override;
};

} // namespace bw
