/*
 * Runs the result panel as one routine, started by whichever of three end events comes first. The
 * routine may offer the cannon, then opens the panel, fills the bar of the next soldier, and
 * reveals the reward rows and the soldier cards in turn. OnResourcesReveal comes last, and
 * LevelEndMultiply waits for it to show its buttons. Preferences carry the last unlock and the
 * skulls from level to level.
 */
#include "run/results/LevelEndCanvas.h"

#include "core/flow/GameEvents.h"
#include "core/levels/LevelManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "core/sound/SoundManager.h"
#include "core/tweens/Entrances.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/Saturating.h"
#include "core/util/UpperCase.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "run/results/CannonOfferPopup.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr int FirstLevelSniperCards = 6;
constexpr int FirstSkullIndex = 3;
constexpr float PanelDelay = 1;
constexpr float GrowSeconds = 0.35F;
constexpr float BarSeconds = 0.85F;
constexpr float UnlockTextDelay = 0.5F;
constexpr float RowInterval = 0.1F;
constexpr float RowPunch = 0.6F;
constexpr float RowPunchSeconds = 0.3F;
constexpr float UnlockPunch = 1.3F;
constexpr float UnlockPunchSeconds = 0.53F;

/// `level` is the one after the level just won.
bool IsCannonOffered(int level) {
    using enum LevelManager::LevelType;
    const LevelManager& levels = *LevelManager::Instance();
    // At 4 the level checked is 3, which must be Long; at 5 it is level 4, which must be Short.
    return (level == 4 && levels.GetLevelType(3) == Long) || (level == 5 && levels.GetLevelType(4) == Short);
}

void Reveal(Transform& row) {
    row.object.SetActive(true);
    TweenPunchScale(row, Vec3(RowPunch), RowPunchSeconds, 1);
    SoundManager::Instance()->PlayDiamondSound();
}

void PaySkulls() {
    Preferences& preferences = Use<Preferences>();
    const int skulls = preferences.GetInt(LevelEndCanvas::SkullBarKey);
    preferences.SetInt(LevelEndCanvas::SkullBarKey, SaturatingAdd(skulls, LevelEndCanvas::SkullsPerWin));
    preferences.SetInt(LevelEndCanvas::SkullBarRoseKey, 1);
}

} // namespace

void LevelEndCanvas::OnEnable() {
    Listen(GameEvents::OnEndGamePlatformDeath, &LevelEndCanvas::ShowLevelPanel);
    Listen(GameEvents::OnChestOpen, &LevelEndCanvas::ShowLevelPanel);
    Listen(GameEvents::OnBonusLevelSuccess, &LevelEndCanvas::ShowLevelPanel);
}

void LevelEndCanvas::ShowLevelPanel() {
    // The flag is not reset, so a second end event on the same canvas opens no second panel.
    if (!std::exchange(_hasRun, true)) {
        SetCanvas();
    }
}

void LevelEndCanvas::SetCanvas() {
    // Here the index must still be that of the level being won. PanelSequence reads it again after
    // its delay, when it has normally moved on, so putting this check behind the delay would lose
    // the first level's cards.
    if (SaveManager::Instance()->LevelIndex() == 1) {
        SaveManager::Instance()->IncreaseSoldierCardAmount(SoldierType::Sniper, FirstLevelSniperCards);
    }
    StartRoutine(PanelSequence());
}

Routine LevelEndCanvas::PanelSequence() {
    co_await Seconds(PanelDelay);
    const int level = SaveManager::Instance()->LevelIndex();
    if (IsCannonOffered(level)) {
        // The panel stays closed until the player has answered the offer.
        _cannonOfferPopup->object.SetActive(true);
        co_await _cannonOfferPopup->ShowPopup();
    }

    OpenPopup(*backdrop, panel->transform, GrowSeconds);
    missionLabel->SetText(fmt::format("MISSION {}", level - 1));
    SoundManager::Instance()->PlayStarSuccessSound();
    FillSoldierBar(level);
    // As long as the bar's tween, so the rewards follow the filled bar. The wait is the same when
    // no soldier is left and no bar was started.
    co_await Seconds(BarSeconds);

    co_await RevealRewards(level);
    co_await RevealCards();
    OnResourcesReveal();
}

void LevelEndCanvas::FillSoldierBar(int level) {
    const DataTransferObject& roster = *DataTransferObject::Instance();
    const std::vector<int> unlockLevels = roster.GetSoldiersUnlockLevel();
    // Needs the unlock levels in ascending order, and finds the first that is not below `level`.
    // With 3, 7 and 12, level 7 gives 7 and level 8 gives 12.
    const auto next = std::ranges::lower_bound(unlockLevels, level);
    if (next == unlockLevels.end() || *next == Soldier::NotScheduled) {
        return;
    }
    const int unlockAt = *next;
    const Soldier& soldier = roster.GetSoldierByUnlockAt(unlockAt);
    soldierImg->sprite = soldier.soldierSprite;

    // A bonus level leaves the index where it was, so this soldier's bar may have been filled before.
    const int lastUnlock = std::clamp(Use<Preferences>().GetInt(LastSoldierUnlockKey), 0, level - 1);
    // The share of the way between two unlocks: from 3 to 7, level 5 moves the bar from 25 to 50
    // percent. The clamp keeps `lastUnlock` below `level`, and so below `unlockAt`, which rules
    // out a division by zero.
    const auto percentAt = [&](int index) { return 100.0F * (index - lastUnlock) / (unlockAt - lastUnlock); };
    const float from = percentAt(level - 1);
    const float to = percentAt(level);
    soldierFillImg->fillAmount = from / 100;
    TweenFill(*soldierFillImg, to / 100, BarSeconds);
    const auto showPercent = [this](int percent) { unlockPercentageLabel->SetText(fmt::format("%{}", percent)); };
    showPercent(static_cast<int>(from));
    const Tween counter = TweenFromTo(*this, static_cast<int>(from), static_cast<int>(to), BarSeconds, showPercent);
    if (level == unlockAt) {
        // The callbacks hold the soldier by reference, so it must outlive both the counter and the
        // delay in AnnounceUnlock.
        counter.OnComplete(this, [this, &soldier] { AnnounceUnlock(soldier); });
        // Written without waiting for the counter, so that leaving the panel early does not keep
        // the next bar from starting at this unlock.
        Use<Preferences>().SetInt(LastSoldierUnlockKey, unlockAt);
    }
}

void LevelEndCanvas::AnnounceUnlock(const Soldier& soldier) {
    soldierUnlockParticle->Play();
    TweenPunchScale(unlockPercentageLabel->transform, Vec3(UnlockPunch), UnlockPunchSeconds, 2);
    const auto showName = [this, &soldier] { unlockPercentageLabel->SetText(soldier.name + " UNLOCKED!"); };
    // The percentage stays during most of the punch, and then the name replaces it in the same
    // label.
    ExtensionMethods::Delay(*this, showName, UnlockTextDelay);
}

Routine LevelEndCanvas::RevealRewards(int level) {
    const Ref<ResourceManager> resources = ResourceManager::Instance();
    // The labels are filled before the first row appears, so no row shows an old number.
    moneyResourceLabel->SetNumber(resources->CollectedMoney());
    starResourceLabel->SetNumber(resources->GetEndGameStarResource());
    buttonResourceLabel->SetNumber(resources->EndGameButtonGainAmount);
    skullResourceLabel->SetNumber(SkullsPerWin);

    Reveal(*moneyResourceContainer);
    co_await Seconds(RowInterval);
    Reveal(*starResourceContainer);
    co_await Seconds(RowInterval);
    // Unlike the other rows, this one also pays: the skulls enter the preferences here, so the
    // block must run once per win.
    if (level >= FirstSkullIndex) {
        PaySkulls();
        Reveal(*skullResourceContainer);
    }
    // There is no pause before this row, so it appears together with the skulls.
    if (resources->EndGameButtonGainAmount != 0) {
        Reveal(*buttonResourceContainer);
    }
    co_await Seconds(RowInterval);
}

Routine LevelEndCanvas::RevealCards() {
    // A copy, because the routine pauses between cards, and a change to the original map meanwhile
    // could break the loop.
    const std::map<SoldierType, int> cards = ResourceManager::Instance()->CollectedSoldierCards;
    for (const auto& [type, count] : cards) {
        const Soldier& soldier = DataTransferObject::Instance()->GetSoldierByType(type);
        cardResourceLabel->SetText(fmt::format("X{}", count));
        cardResourceImage->sprite = soldier.soldierSprite;
        cardResourceNameLabel->SetText(UpperCase(soldier.name));
        // The types share one container. Each overwrites the one before after 0.1 seconds, and the
        // last stays on show.
        Reveal(*cardResourceContainer);
        co_await Seconds(RowInterval);
    }
}

} // namespace bw
