/*
 * Reads the tuning one table at a time and checks the range of each number as it is read, so that
 * a bad value stops the construction instead of reaching the game. The default constructor loads
 * the game's own file and delegates to the one that takes a `DataNode`. The income getters compute
 * their result on every call, so a change of `IncreasedIncome` shows at once.
 */
#include "core/data/GameBalance.h"

#include "core/util/Saturating.h"
#include "engine/storage/DataNode.h"

namespace bw {
namespace {

constexpr int MostMissionStars = 3;
/// The lowest top block level that the merge table may have.
constexpr int HighestBuyLevel = 7;
constexpr int LatestYear = 9999;

// Takes exactly two numbers, the second no lower than the first. Ends of 2 and 5 stand for 2, 3 or
// 4.
Vec2Int ReadRange(const DataNode& table, std::string_view key) {
    const std::vector<DataNode> ends = table.Items(key, Between(2, 2));
    const int from = ends[0].Int({}, AtLeast(0));
    return {from, ends[1].Int({}, AtLeast(from))};
}

// Rounds the whole increase once, not level by level: base 10 with 2.4 per level at level 3 adds
// 7.2, rounded to 7, and gives 17. A sum too large for an int stops at the limit instead of
// wrapping round.
int WithIncome(int base, float perLevel, int level) {
    return SaturatingAdd(base, RoundToInt(perLevel * static_cast<float>(level)));
}

} // namespace

GameBalance::GameBalance() : GameBalance(LoadData("game_balance")) {}

GameBalance::GameBalance(const DataNode& file) {
    ReadRewards(file);
    ReadMerge(file.Table("merge"));
    ReadWeapon(file.Table("weapon"));
}

int GameBalance::MoneyAmountPerCollect() const {
    return WithIncome(_baseMoneyAmountPerCollect, _moneyCollectMultiplierIncreasedIncome, IncreasedIncome);
}

int GameBalance::BaseMoneyGainPerLevel() const {
    return WithIncome(_baseMoneyGainPerLevel, _multiplierPerIncreasedIncome, IncreasedIncome);
}

void GameBalance::ReadRewards(const DataNode& file) {
    const DataNode money = file.Table("money");
    _baseMoneyAmountPerCollect = money.Int("per_collect", AtLeast(0));
    _moneyCollectMultiplierIncreasedIncome = money.Float("per_collect_per_income_level", AtLeast(0));
    _baseMoneyGainPerLevel = money.Int("per_level", AtLeast(0));
    _multiplierPerIncreasedIncome = money.Float("per_level_per_income_level", AtLeast(0));
    MoneyGainRandomness = ReadRange(money, "per_level_randomness");

    const DataNode stars = file.Table("stars");
    LevelEndStarMultiplier = stars.Float("level_end_multiplier", AtLeast(0));
    // The rows keep the order of the file; nothing here sorts them by stars or health.
    for (const DataNode& row : stars.Items("health_thresholds", AtLeast(1))) {
        StarHealthThresholds.push_back(
            {.Star = row.Int("star", Between(0, MostMissionStars)), .Health = row.Float("health", Between(0, 1))});
    }

    const DataNode cards = file.Table("cards");
    CardGainPerStar = cards.Int("per_star", AtLeast(0));
    SoldierCardRandomness = ReadRange(cards, "randomness");
}

void GameBalance::ReadMerge(const DataNode& merge) {
    EndGameButtonRandomness = ReadRange(merge, "buttons_per_level");
    ButtonUpgradeThreshold = merge.Int("buys_per_buy_level", AtLeast(1));
    MaximumButtonUpgradeLevel = merge.Int("maximum_buy_level", Between(1, HighestBuyLevel));
    BulletStartCount = merge.Int("bullet_start_count", AtLeast(1));
}

void GameBalance::ReadWeapon(const DataNode& weapon) {
    StartYear = weapon.Int("start_year", Between(0, LatestYear));
    // At least 1, so that no two weapons share a year: from 1900 with a gap of 10, weapon 3
    // belongs to 1930.
    YearsBetweenWeapons = weapon.Int("years_between_weapons", Between(1, LatestYear));
    YearPerBullet = weapon.Float("year_per_bullet", AtLeast(0));
    UpgradeYearIncreaseAmount = weapon.Int("upgrade_years", AtLeast(0));
    UpgradeFireRateIncreaseAmount = weapon.Int("upgrade_fire_rate", AtLeast(0));
    UpgradeFireRangeIncreaseAmount = weapon.Int("upgrade_fire_range", AtLeast(0));
    // The fields not named here, such as `FireRate` and `BulletDamage`, keep their defaults of
    // zero or false. A burning multiplier of at least 1 means that burning never weakens a bullet.
    WeaponProperties = {.StartFireRate = weapon.Float("start_fire_rate", AtLeast(1)),
                        .ProjectileSpeed = weapon.Float("projectile_speed", AtLeast(1)),
                        .StartRange = weapon.Float("start_range", AtLeast(1)),
                        .BurningBulletDamageMultiplier = weapon.Float("burning_damage_multiplier", AtLeast(1))};
}

} // namespace bw
