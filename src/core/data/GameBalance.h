#pragma once

#include "core/data/LevelEndWeaponProperties.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"

#include <vector>

namespace bw {

class DataNode;

namespace GameBalanceConstants {
/// The damage that one point of a weapon item's stat adds.
inline constexpr int PlayerDamageMultiplier = 100;
} // namespace GameBalanceConstants

/// A mission that ends with a health ratio above `Health` earns `Star` stars.
struct StarHealthThreshold {
    int Star = 0;
    float Health = 0;
};

/// The game's tuning, read from game_balance.toml; broken data throws DataError. Reach it with `Use<GameBalance>()`.
/// A `Vec2Int` here is a random range from x up to but not including y.
class GameBalance final : public Service {
public:
    GameBalance();
    explicit GameBalance(const DataNode& file);

    /// The level of the run's income upgrade: the only value here that the game writes.
    int IncreasedIncome = 0;
    /// Both grow with the income level.
    int MoneyAmountPerCollect() const;
    int BaseMoneyGainPerLevel() const;
    Vec2Int MoneyGainRandomness;

    /// Stars paid for each star of a level's rating.
    float LevelEndStarMultiplier = 0;
    std::vector<StarHealthThreshold> StarHealthThresholds;
    int CardGainPerStar = 0;
    Vec2Int SoldierCardRandomness;

    /// Merge buttons for a win, from level 3 on.
    Vec2Int EndGameButtonRandomness;
    /// Blocks to buy before the buy level rises.
    int ButtonUpgradeThreshold = 1;
    int MaximumButtonUpgradeLevel = 1;
    /// The formation's size before the merge table adds to it.
    int BulletStartCount = 0;

    int StartYear = 0;
    int YearsBetweenWeapons = 1;
    float YearPerBullet = 0;
    int UpgradeYearIncreaseAmount = 0;
    int UpgradeFireRateIncreaseAmount = 0;
    int UpgradeFireRangeIncreaseAmount = 0;
    LevelEndWeaponProperties WeaponProperties;

private:
    void ReadRewards(const DataNode& file);
    void ReadMerge(const DataNode& merge);
    void ReadWeapon(const DataNode& weapon);

    int _baseMoneyAmountPerCollect = 0;
    float _moneyCollectMultiplierIncreasedIncome = 0;
    int _baseMoneyGainPerLevel = 0;
    float _multiplierPerIncreasedIncome = 0;
};

} // namespace bw
