/*
 * Keeps the player's money and diamonds in memory, pays out level rewards and writes the totals
 * through SaveManager. Each currency is split into what was loaded from the save and what was
 * collected since, so that the level's gain can be shown and multiplied separately. Merge buttons
 * live in ResourceData instead, and stars and cards go straight to the save. The object outlives
 * scenes and reloads its amounts when a level scene or lobby reports its start, so a change not
 * saved by then is lost.
 */
#include "core/resources/ResourceManager.h"

#include "core/data/GameBalance.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/SaveSystemEvents.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/resources/ResourceData.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/util/Saturating.h"
#include "engine/scene/Random.h"

#include <numeric>

namespace bw {
namespace {

constexpr int StarsWithoutMissions = 3;

int Draw(Vec2Int range) {
    return Random::Range(range.x, range.y);
}

int ButtonsForWinning(int level) {
    // None for the first level and one for the second.
    constexpr int LastFixedLevel = 2;
    return level <= LastFixedLevel ? level - 1 : Draw(Use<GameBalance>().EndGameButtonRandomness);
}

float Times(int amount, float multiplier) {
    return static_cast<float>(amount) * multiplier;
}

/// What a multiplier adds to an amount.
int Extra(int amount, float multiplier) {
    // Subtracted in double, where the difference of two ints cannot overflow. An amount of 40 at
    // 2.5 gives |40 - 100| = 60.
    return SaturatedInt(std::abs(static_cast<double>(amount) - RoundToInt(Times(amount, multiplier))));
}

} // namespace

int ResourceManager::Purse::Total() const {
    return SaturatingAdd(loaded, collected);
}

void ResourceManager::Purse::Collect(int amount) {
    // Capped so that loaded and collected together fit an int, which keeps Total exact.
    collected = std::min(SaturatingAdd(collected, amount), std::numeric_limits<int>::max() - loaded);
}

bool ResourceManager::Purse::TrySpend(int amount) {
    // A negative amount is refused, since it would otherwise add to the purse.
    if (amount < 0 || Total() < amount) {
        return false;
    }
    // Loaded money goes first, which leaves the level's gain whole for as long as possible. With
    // 30 loaded and 20 collected, spending 40 leaves 0 and 10.
    const int fromLoaded = std::min(amount, loaded);
    loaded -= fromLoaded;
    collected -= amount - fromLoaded;
    return true;
}

void ResourceManager::OnCreate() {
    object.KeepAcrossScenes();
    LoadResources();
}

void ResourceManager::OnEnable() {
    Listen(GameManager::OnGameWin, &ResourceManager::GainEndGameResources);
    Listen(GameManager::OnGameLose, &ResourceManager::SaveButtonResource);
    Listen(SceneManagementEvents::OnSceneLoaded, &ResourceManager::MergeButtonCountUpdate);
    Listen(SaveSystemEvents::MergeSavableAction, &ResourceManager::SaveButtonResource);
    Listen(GameEvents::OnBonusLevelSuccess, &ResourceManager::GainEndGameResources);
}

void ResourceManager::LoadResources() {
    const SaveManager& save = *SaveManager::Instance();
    // Each of these two calls raises OnValueChanged, so listeners see 0 before the saved count.
    Use<ResourceData>().ResetData();
    Use<ResourceData>().SetResourceAmount(save.LoadButtonResource());
    _diamonds = {.loaded = save.LoadDiamondAmount()};
    _money = {.loaded = save.LoadMoneyAmount()};
    // The collected part starts afresh, so none of it is in the file yet.
    _savedCollectedMoney = 0;
}

void ResourceManager::MergeButtonCountUpdate() {
    LoadResources();
    CollectedSoldierCards.clear();
}

void ResourceManager::SaveDiamonds() const {
    SaveManager::Instance()->SaveDiamondData(TotalDiamonds());
}

void ResourceManager::SaveMoney() {
    SaveManager::Instance()->SaveMoneyData(TotalMoney());
    // Notes how much of the saved total is collected money, which RefreshLoadedMoney has to
    // subtract.
    _savedCollectedMoney = _money.collected;
}

bool ResourceManager::IsButtonCostAffordable() const {
    return Use<ResourceData>().ResourceAmount() > 0;
}

// Changes memory only. The diamonds reach the file with the next SaveDiamonds, for example after a
// win.
void ResourceManager::CollectDiamond(Vec3 position) {
    _diamonds.Collect(1);
    OnDiamondCollect(position);
    OnDiamondValueChanged();
}

void ResourceManager::CollectMoney(Vec3 position) {
    _money.Collect(Use<GameBalance>().MoneyAmountPerCollect());
    OnMoneyCollect(position);
    OnMoneyValueChanged();
}

bool ResourceManager::TrySpendDiamond(int amount, bool isSaving) {
    // A refused purchase changes nothing and raises no event. Without `isSaving` the caller has to
    // see to a later save, or the next load brings the spent amount back.
    if (!_diamonds.TrySpend(amount)) {
        return false;
    }
    OnDiamondValueChanged();
    if (isSaving) {
        SaveDiamonds();
    }
    return true;
}

bool ResourceManager::TrySpendMoney(int amount, bool isSaving) {
    if (!_money.TrySpend(amount)) {
        return false;
    }
    OnMoneyValueChanged();
    if (isSaving) {
        SaveMoney();
    }
    return true;
}

void ResourceManager::IncreaseDiamond(int amount) {
    _diamonds.Collect(amount);
    SaveDiamonds();
    OnDiamondValueChanged();
}

void ResourceManager::IncreaseMoney(int amount) {
    _money.Collect(amount);
    SaveMoney();
    OnMoneyValueChanged();
}

void ResourceManager::IncreaseButton(int amount, bool isSaving) {
    ResourceData& buttons = Use<ResourceData>();
    buttons.SetResourceAmount(SaturatingAdd(buttons.ResourceAmount(), amount));
    if (isSaving) {
        SaveButtonResource();
    }
}

void ResourceManager::SaveButtonResource() {
    SaveManager::Instance()->SaveButtonResource(Use<ResourceData>().ResourceAmount());
}

// Takes in changes made to the file by others. With 100 loaded and 50 collected and saved, the
// file holds 150; if it now says 130, loaded becomes 130 - 50 = 80 and the total is 130.
void ResourceManager::RefreshLoadedMoney() {
    const SaveManager& save = *SaveManager::Instance();
    // A level's reward is in the file and among the collected money, and must count once.
    _money.loaded = std::max(0, save.LoadMoneyAmount() - _savedCollectedMoney);
    Use<ResourceData>().SetResourceAmount(save.LoadButtonResource());
    OnMoneyValueChanged();
}

// More than a lookup: every call records a finished mission and adds its stars and cards, so call
// it once per mission.
int ResourceManager::GetStarByHealth(float healthRatio) {
    int stars = 0;
    for (const StarHealthThreshold& threshold : Use<GameBalance>().StarHealthThresholds) {
        // The last threshold passed wins, so they must be listed in rising order. The comparison
        // is strict: with thresholds of 0.3 for one star and 0.6 for two, a ratio of exactly 0.6
        // earns one.
        if (threshold.Health < healthRatio) {
            stars = threshold.Star;
        }
    }
    _completedSoldierStars.push_back(stars);
    CalculateEndGameCard(stars);
    GatherStarResource(stars);
    return stars;
}

void ResourceManager::GatherSoldierCard(SoldierType type) {
    SaveManager& save = *SaveManager::Instance();
    // The count is of maps before this one, so the first map is number 1.
    const int mapNumber = SaturatingAdd(save.GetSoldierModMapCount(type), 1);
    int cards = 0;
    for (const SoldierLevelPreset& preset :
         DataTransferObject::Instance()->GetSoldierByType(type).soldierLevelPresets) {
        // The last preset reached decides, which relies on rising thresholds. If none is reached,
        // only the random part is paid.
        if (preset.levelThreshold <= mapNumber) {
            cards = preset.requiredCard;
        }
    }
    cards = SaturatingAdd(cards, Draw(Use<GameBalance>().SoldierCardRandomness));
    CollectedSoldierCards[type] = SaturatingAdd(CollectedSoldierCards[type], cards);
    save.IncreaseSoldierCardAmount(type, cards);
}

void ResourceManager::GainEndGameResources() {
    const GameBalance& balance = Use<GameBalance>();
    SaveManager& save = *SaveManager::Instance();
    // Remembered because MultiplyEndGameResources later works out its extra buttons from this
    // amount.
    EndGameButtonGainAmount = ButtonsForWinning(save.LevelIndex());
    _money.collected = SaturatingAdd(balance.BaseMoneyGainPerLevel(), Draw(balance.MoneyGainRandomness));
    IncreaseButton(EndGameButtonGainAmount, true);
    SaveMoney();
    save.IncreaseStarResource(GetEndGameStarResource());
    SaveDiamonds();
}

int ResourceManager::GetEndGameStarCount() const {
    if (_completedSoldierStars.empty()) {
        return StarsWithoutMissions;
    }
    // Missions are averaged and rounded up: 1 and 2 stars give 1.5, hence 2. Summing in double
    // keeps the fraction.
    const double sum = std::accumulate(_completedSoldierStars.begin(), _completedSoldierStars.end(), 0.0);
    return SaturatedInt(std::ceil(sum / static_cast<double>(_completedSoldierStars.size())));
}

int ResourceManager::GetEndGameStarResource() const {
    return SaturatedInt(Times(GetEndGameStarCount() * _starGainMultiplier, Use<GameBalance>().LevelEndStarMultiplier));
}

// The plain reward has already been paid by GainEndGameResources, so only the surplus is added
// here: 5 buttons at a multiplier of 3 add 15 - 5 = 10. Call it once per reward, since each call
// pays the surplus again.
void ResourceManager::MultiplyEndGameResources(float multiplier) {
    IncreaseMoney(Extra(CollectedMoney(), multiplier));
    IncreaseButton(GetMultipliedButtonAmount(multiplier) - EndGameButtonGainAmount, true);
    const int stars = GetEndGameStarResource();
    const int extraStars = Extra(stars, multiplier);
    SaveManager::Instance()->IncreaseStarResource(extraStars);
    // Kept as the full amount, plain reward included, although only the extra stars were just
    // saved.
    MultipliedStarResource = SaturatingAdd(stars, extraStars);
}

int ResourceManager::GetMultipliedMoneyAmount(float multiplier) const {
    return SaturatingAdd(CollectedMoney(), Extra(CollectedMoney(), multiplier));
}

int ResourceManager::GetMultipliedStarAmount(float multiplier) const {
    return SaturatedInt(Times(GetEndGameStarResource(), multiplier));
}

int ResourceManager::GetMultipliedButtonAmount(float multiplier) const {
    return SaturatedInt(Times(EndGameButtonGainAmount, multiplier));
}

void ResourceManager::GatherStarResource(int stars) {
    _collectedStarResource = SaturatingAdd(_collectedStarResource, stars);
}

void ResourceManager::CalculateEndGameCard(int stars) {
    // Adds to the cards of earlier missions, and stops at the int limit in both the product and
    // the sum.
    CalculatedCards = SaturatingAdd(CalculatedCards, SaturatingMultiply(stars, Use<GameBalance>().CardGainPerStar));
}

} // namespace bw
