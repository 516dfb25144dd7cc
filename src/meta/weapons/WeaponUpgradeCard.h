#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class ParticleSystem;
class Text;

/// Sells one step of a stat of the level-end weapon for money, saved at once.
class WeaponUpgradeCard final : public Component {
public:
    enum class LevelEndStat { FireRate, StartYear, FireRange };

    Ref<Text> statLvlLabel;
    Ref<Text> priceLabel;
    /// Shown while the money is short.
    Ref<SceneObject> adIcon;
    Ref<Button> upgradeButton;
    LevelEndStat stat = LevelEndStat::FireRate;
    int price = 0;
    Ref<ParticleSystem> upgradeParticle;
    Ref<SceneObject> tutorialDisableMask;
    /// Raised after each upgrade.
    Event<> ActionOnClick;

    void UpdateUpgradeCard();
    void UpdateStatText();
    void TaskOnUpgradeButtonClick();
    /// Upgrades once the money is paid.
    void TaskOnRVGranted();
    void SetPrice(int amount);
    void SetPriceToDefault(float delay);
    void DisableForTutorial();
    void EnableForTutorial();

private:
    void OnCreate() override { defaultPrice = price; }
    void OnEnable() override;
    void OnStart() override { SetPrice(price); }

    int defaultPrice = 0;
};

} // namespace bw
