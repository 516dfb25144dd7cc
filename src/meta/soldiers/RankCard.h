#pragma once

#include "meta/soldiers/StarredCard.h"

namespace bw {

class Button;
class ParticleSystem;
class SoldiersScreenUI;
class Text;
class UiImage;

/// What MiniCard and BigCard share. Each is made for one star count, and upgrades its soldier for cards alone.
class RankCard : public StarredCard {
public:
    /// Empty on a card that is only for show.
    Ref<SoldiersScreenUI> soldiersScreenUi;
    /// The star count that its template is for.
    int star = 0;
    Ref<UiImage> soldierAvatarImg;
    Ref<Button> upgradeButton;
    Ref<Text> levelLabel;
    Ref<ParticleSystem> upgradeParticle;
    Ref<ParticleSystem> starUpgradeParticle;

    virtual void UpgradeSoldier() = 0;
    void PlayUpgradeEffects();
    void PlayStarUpgradeEffects();

protected:
    /// Shows the stars and the level, and arms the upgrade button.
    void ShowRank();

private:
    void Celebrate(ParticleSystem& particle);
};

} // namespace bw
