/*
 * Holds the rank display and upgrade effects of the soldier cards. ShowRank routes the button to
 * the subclass's UpgradeSoldier, and both effects end in Celebrate. The soldier has to be set
 * before either is used.
 */
#include "meta/soldiers/RankCard.h"

#include "core/soldiers/Soldier.h"
#include "core/sound/SoundManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float LevelPunch = 0.3F;
constexpr float AvatarPunch = 0.05F;
constexpr float PunchSeconds = 0.3F;

} // namespace

void RankCard::PlayUpgradeEffects() {
    // Skipped at the maximum level, where the star effect can still play.
    if (!soldier->IsLocked() && soldier->soldierLevel < Soldier::MaxLevel) {
        Celebrate(*upgradeParticle);
    }
}

void RankCard::PlayStarUpgradeEffects() {
    if (!soldier->IsLocked()) {
        Celebrate(*starUpgradeParticle);
    }
}

void RankCard::ShowRank() {
    // ShowRank can run repeatedly on one card, and leftover handlers would upgrade several times
    // per tap.
    upgradeButton->onClick.Clear();
    upgradeButton->onClick.Subscribe(this, &RankCard::UpgradeSoldier);
    upgradeButton->interactable = true;
    ShowStars();
    levelLabel->SetText(fmt::format("{:02}", soldier->soldierLevel));
}

void RankCard::Celebrate(ParticleSystem& particle) {
    particle.Play();
    SoundManager::Instance()->PlayStarSuccessSound();
    TweenPunchScale(levelLabel->transform, Vec3(LevelPunch), PunchSeconds);
    TweenPunchScale(soldierAvatarImg->transform, Vec3(AvatarPunch), PunchSeconds);
}

} // namespace bw
