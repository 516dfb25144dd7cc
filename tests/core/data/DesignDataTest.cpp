/*
 * Guards the shipped data files and the rules that read them. One group of tests breaks a single
 * value in memory through Edited and expects the reader to refuse it. The others feed values with
 * known results, or check that the shipped numbers still keep promises made elsewhere in the game.
 * The files on disk are only read.
 */
#include "content/core/WeaponRegistry.h"
#include "core/data/GameBalance.h"
#include "core/levels/LevelOrder.h"
#include "engine/platform/Folders.h"
#include "engine/storage/DataNode.h"
#include "support/GameTest.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace bw {
namespace {

using DesignDataTest = GameTest;

/// A shipped data file with the first match of `pattern` replaced.
DataNode Edited(const std::string& name, const std::string& pattern, const std::string& replacement) {
    std::stringstream text;
    text << std::ifstream(AssetFolder() / "data" / (name + ".toml")).rdbuf();
    // Just the first match changes, so one fault is planted at a time. A pattern that matches
    // nothing returns the text unchanged.
    const auto once = std::regex_constants::format_first_only;
    // The name is handed on with the text because the expected errors quote it in front of the
    // line number.
    return ParseData(std::regex_replace(text.str(), std::regex(pattern), replacement, once), name + ".toml");
}

TEST_F(DesignDataTest, BrokenLimitsAreRefusedWithFileAndLine) {
    // SoldiersHolder needs two files, so the one not under test is loaded as shipped and the fault
    // can only come from the edited one.
    const std::map<std::string, std::function<void(const DataNode&)>> readers{
        {"game_balance", [](const DataNode& file) { GameBalance{file}; }},
        {"level_order", [](const DataNode& file) { LevelOrder{file}; }},
        {"soldiers", [](const DataNode& file) { SoldiersHolder(file, LoadData("gear")); }},
        {"gear", [](const DataNode& file) { SoldiersHolder(LoadData("soldiers"), file); }},
        {"weapon_ages", ReadWeaponAges}};
    // Each row holds file, pattern, replacement and a text the error must contain. A dot stops at
    // the end of a line, while [^\]]* runs across lines and so takes in a whole list. In the last
    // row $1 repeats the first year: [1900, 1950] would become [1900, 1900], which leaves a gap.
    const std::vector<std::array<std::string, 4>> faults{
        {"game_balance", R"(years_between_weapons = \d+)", "years_between_weapons = 0", "years_between_weapons"},
        {"game_balance", R"(buys_per_buy_level = \d+)", "buys_per_buy_level = 0", "buys_per_buy_level"},
        {"game_balance", R"(buttons_per_level = .*)", "buttons_per_level = [5, 2]", "buttons_per_level"},
        {"level_order", R"(onboarding = .*)", R"(onboarding = ["a", "b"])", "onboarding"},
        {"level_order", R"(variant1 = \[[^\]]*\])", R"(variant1 = ["Sniper"])", "never unlock"},
        {"soldiers", R"(maps = .*)", "maps = []", "maps"},
        {"soldiers", R"(type = "Tank")", R"(type = "Sniper")", "each soldier once"},
        {"soldiers", R"(star = 2, level = \d+)", "star = 2, level = 1", "level"},
        {"soldiers", R"(per_level = -[\d.]+)", "per_level = -1", "reload_seconds"},
        {"soldiers", R"(magazine = \{ first = \d+)", "magazine = { first = 0", "magazine"},
        {"gear", "Desert Hat", "Scout Cap", "no other item"},
        {"weapon_ages", R"(years = \[(\d+), \d+\])", "years = [$1, $1]", "none holds the year"}};

    for (const auto& fault : faults) {
        const auto read = [&] { readers.at(fault[0])(Edited(fault[0], fault[1], fault[2])); };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(
                              testing::ContainsRegex(fault[0] + "\\.toml:[0-9]+: .*" + fault[3])));
    }
}

TEST_F(DesignDataTest, IncomeRoundsHalvesToEven) {
    // The pattern covers the per_collect line and the one after it, so both values are set
    // together.
    GameBalance balance(
        Edited("game_balance", R"(per_collect = .*\n.*)", "per_collect = 10\nper_collect_per_income_level = 2.5"));
    // Level 1 gives 10 + 2.5 = 12.5, which becomes 12, and level 3 gives 17.5, which becomes 18.
    // Rounding halves up would give 13, and truncating would give 17.
    for (const auto& [level, money] : {std::pair{0, 10}, {1, 12}, {3, 18}}) {
        balance.IncreasedIncome = level;
        EXPECT_EQ(balance.MoneyAmountPerCollect(), money);
    }
}

TEST_F(DesignDataTest, TheFirstLevelPaysForTheUpgradeTutorial) {
    constexpr int UpgradePrice = 1000;
    constexpr int GiftedCards = 6;
    // The lower end of the random range is used, so even the poorest payout covers the price.
    EXPECT_GE(Use<GameBalance>().BaseMoneyGainPerLevel() + Use<GameBalance>().MoneyGainRandomness.x, UpgradePrice);
    EXPECT_LE(SoldierOf(SoldierType::Sniper).GetRequiredCardAmount(), GiftedCards);
}

TEST_F(DesignDataTest, TheWeaponOfferAlwaysShowsAGain) {
    for (const SoldierType type : AllSoldierTypes) {
        const Soldier& soldier = SoldierOf(type);
        // Starts at the second weapon, since each one is compared with its predecessor. The new
        // weapon's bonus must beat the old bonus plus the damage of the last stats entry: with 20
        // and 10 it has to be above 30.
        for (std::size_t tier = 1; tier < soldier.weaponList.size(); ++tier) {
            EXPECT_GT(soldier.weaponList[tier]->GetInGameAdditionalStat(),
                      soldier.soldierStats.back().damage + soldier.weaponList[tier - 1]->GetInGameAdditionalStat());
        }
    }
}

TEST_F(DesignDataTest, WeaponLookupsForgiveTenYearsAndAnyIndex) {
    WeaponTransferObject& weapons = *WeaponTransferObject::Instance();
    EXPECT_EQ(weapons.GetLevelEndWeaponSpriteSafe(-1), weapons.LevelEndWeaponSprites.front());
    EXPECT_EQ(weapons.GetLevelEndWeaponSpriteSafe(999), weapons.LevelEndWeaponSprites.back());

    weapons.WeaponAges = {{1900, 1950, "first"}, {1951, 2000, "second"}};
    // 1960 lies within the second age but is still no more than ten years past the end of the
    // first, which wins. 1961 is one year too late for that, and a year before all ages finds
    // nothing.
    EXPECT_EQ(weapons.GetAgeByYear(1960)->ageName, "first");
    EXPECT_EQ(weapons.GetAgeByYear(1961)->ageName, "second");
    EXPECT_EQ(weapons.GetAgeByYear(1850), nullptr);
}

} // namespace

} // namespace bw
