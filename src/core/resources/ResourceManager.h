#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Singleton.h"

#include <map>

namespace bw {

/// The live totals of money, diamonds and merge buttons, and the rewards of a won level. Kept across scenes, and
/// reloaded from the save file with each. What is picked up in a run is saved only by a win, or along with a later
/// change that saves the same total. All amounts stop at the limit of an int.
///
///     if (ResourceManager::Instance()->TrySpendMoney(price, true)) { Upgrade(); }
class ResourceManager : public Singleton<ResourceManager> {
public:
    /// These carry the pickup's place in the world.
    Event<Vec3> OnDiamondCollect;
    Event<Vec3> OnMoneyCollect;
    Event<> OnDiamondValueChanged;
    Event<> OnMoneyValueChanged;

    /// Soldier cards won in this level.
    std::map<SoldierType, int> CollectedSoldierCards;
    /// The merge buttons that the last win paid.
    int EndGameButtonGainAmount = 0;
    /// The last win's stars after MultiplyEndGameResources.
    int MultipliedStarResource = 0;
    int CalculatedCards = 0;

    int TotalDiamonds() const { return _diamonds.Total(); }
    int TotalMoney() const { return _money.Total(); }
    /// Gained in this scene. After a win the money is the level's reward, which replaces what was picked up.
    int CollectedDiamonds() const { return _diamonds.collected; }
    int CollectedMoney() const { return _money.collected; }
    bool IsButtonCostAffordable() const;

    void CollectDiamond(Vec3 position);
    void CollectMoney(Vec3 position);
    /// False, and nothing changes, when the total is too small.
    bool TrySpendDiamond(int amount, bool isSaving);
    bool TrySpendMoney(int amount, bool isSaving);
    /// These two save at once.
    void IncreaseDiamond(int amount);
    void IncreaseMoney(int amount);
    void IncreaseButton(int amount, bool isSaving);
    void SaveButtonResource();
    /// Call it after writing money or buttons through SaveManager.
    void RefreshLoadedMoney();

    /// Scores a mission, which then counts towards GetEndGameStarCount.
    int GetStarByHealth(float healthRatio);
    /// Pays and saves the cards for a won mission.
    void GatherSoldierCard(SoldierType type);

    /// Pays and saves a won level's buttons, money, stars and diamonds.
    void GainEndGameResources();
    /// The mean stars of all missions since the game was started, rounded up; 3 before the first.
    int GetEndGameStarCount() const;
    /// The stars that a win pays.
    int GetEndGameStarResource() const;

    /// Pays what the multiplier adds to the last win's rewards.
    void MultiplyEndGameResources(float multiplier);
    /// What the rewards would come to.
    int GetMultipliedMoneyAmount(float multiplier) const;
    int GetMultipliedStarAmount(float multiplier) const;
    int GetMultipliedButtonAmount(float multiplier) const;

    void DoubleEndGameStarResource() { _starGainMultiplier = 2; }
    void SetEndGameStarToDefault() { _starGainMultiplier = 1; }
    void GatherStarResource(int stars);
    void CalculateEndGameCard(int stars);

private:
    /// A total in two parts: what the save file held, and what has come in since.
    struct Purse {
        int loaded = 0;
        int collected = 0;

        int Total() const;
        void Collect(int amount);
        bool TrySpend(int amount);
    };

    void OnCreate() override;
    void OnEnable() override;

    void LoadResources();
    void MergeButtonCountUpdate();
    void SaveDiamonds() const;
    void SaveMoney();

    Purse _diamonds;
    Purse _money;
    /// The part of the collected money that the save file holds already.
    int _savedCollectedMoney = 0;
    std::vector<int> _completedSoldierStars;
    int _starGainMultiplier = 1;
    int _collectedStarResource = 0;
};

} // namespace bw
