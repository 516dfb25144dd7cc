/*
 * Builds all soldiers and their items from the roster and gear data when the holder is
 * constructed. Each roster entry becomes a Soldier with star steps, stats, weapons and maps, and
 * after that every gear set is dealt out to all of them. The order matters: ReadGearSet walks the
 * Soldiers list, so a soldier read later would get no gear. Limits are checked during reading,
 * which lets the rest of the game index by type, level and slot.
 */
#include "core/soldiers/SoldiersHolder.h"

#include "engine/storage/DataNode.h"

namespace bw {
namespace {

/// Keeps sums of stats and bonuses far from the limit of an int.
constexpr int LargestStat = 1'000'000;

std::vector<SoldierLevelPreset> ReadStarSteps(const DataNode& roster) {
    std::vector<SoldierLevelPreset> steps;
    for (const DataNode& step : roster.Items("star_steps", AtLeast(1))) {
        // Each threshold must exceed the one before: after level 5 the next may be 6 at the
        // lowest. Soldier's search for the current step needs this order, and its star progress
        // divides by the gap between two thresholds.
        const int lowest = steps.empty() ? 1 : steps.back().levelThreshold + 1;
        steps.push_back({.star = step.Int("star", Between(1, MostStars)),
                         .levelThreshold = step.Int("level", Between(lowest, Soldier::MaxLevel)),
                         .requiredCard = step.Int("cards", AtLeast(1))});
    }
    return steps;
}

/// A stat's value in a row, to two decimals since the lobby prints it.
float StatInRow(const DataNode& entry, std::string_view key, int row, float lowest) {
    const DataNode formula = entry.Table(key);
    const Limits limits = Between(lowest, LargestStat);
    // Rows count from 0, so level 1 gets exactly `first`. With `first` 100 and `per_level` 2.5,
    // row 3 (level 4) gets 107.5.
    const float value = formula.Float("first", limits) + formula.Float("per_level") * static_cast<float>(row);
    // The step is read without limits of its own and may be negative, so the sum is checked for
    // every row.
    if (value < limits.min || value > limits.max) {
        formula.Fail("per_level", "a step that keeps the stat in range up to the last level");
    }
    // For example, 2.346 becomes 234.6, rounds to 235 and ends as 2.35.
    return std::round(value * 100) / 100;
}

std::vector<SoldierStat> ReadStats(const DataNode& entry) {
    std::vector<SoldierStat> stats;
    for (int row = 0; row < Soldier::MaxLevel; ++row) {
        // The cast drops the fraction, so 107.5 becomes 107. The lower limit of 1 still holds
        // afterwards, which keeps health, magazine and damage above zero.
        stats.push_back({.health = static_cast<int>(StatInRow(entry, "health", row, 1)),
                         .reloadSpeed = StatInRow(entry, "reload_seconds", row, 0),
                         .magazineSize = static_cast<int>(StatInRow(entry, "magazine", row, 1)),
                         .damage = static_cast<int>(StatInRow(entry, "damage", row, 1)),
                         .power = static_cast<int>(StatInRow(entry, "power", row, 0))});
    }
    return stats;
}

/// Gives the soldier an item with the quality, price and bonus that `terms` states.
SoldierItemData& GiveItem(Soldier& soldier, std::unique_ptr<SoldierItemData> item, const DataNode& name,
                          const DataNode& terms) {
    item->ItemName = name.String();
    // Checked before AddItem, which would throw a GameError, so that the failure is reported
    // against the name's place in the data. Weapons and gear share one set of names.
    if (item->ItemName.empty() || soldier.SoldierItems.contains(item->ItemName)) {
        name.Fail({}, "a name that no other item of the soldier has");
    }
    item->Quality = terms.Choice<SoldierItemQuality>("quality", SoldierItemQualityNames);
    item->AvailableLevel = terms.Int("level", Between(0, Soldier::MaxLevel));
    item->ItemCost = terms.Int("cost", AtLeast(0));
    item->AdditionalStat = terms.Int("stat", Between(0, LargestStat));
    item->IsSpecialItem = terms.Bool("special", false);
    // The name has to be set by now, since AddItem files the item under it.
    return soldier.AddItem(std::move(item));
}

void ReadWeapons(Soldier& soldier, const DataNode& entry, const std::vector<DataNode>& tiers) {
    const auto count = static_cast<double>(tiers.size());
    // Exactly one name for each tier, so `names[tier]` below is always in range.
    const std::vector<DataNode> names = entry.Items("weapons", Between(count, count));
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        tiers[tier].AllowOnly({"quality", "level", "cost", "stat", "special"});
        // The first tier is the weapon that the soldier starts with.
        GiveItem(soldier, std::make_unique<SoldierWeaponData>(), names[tier], tiers[tier]).IsStartingItem = tier == 0;
    }
}

} // namespace

SoldiersHolder::SoldiersHolder() : SoldiersHolder(LoadData("soldiers"), LoadData("gear")) {}

SoldiersHolder::SoldiersHolder(const DataNode& roster, const DataNode& gear) {
    for (const DataNode& entry : roster.Items("soldier", Between(SoldierTypeCount, SoldierTypeCount))) {
        ReadSoldier(entry, roster);
    }
    ReadGearSet(gear.Table("starting"), true);
    for (const DataNode& set : gear.Items("set", Between(SharedGearSetCount, SharedGearSetCount))) {
        ReadGearSet(set, false);
    }
}

void SoldiersHolder::ReadSoldier(const DataNode& entry, const DataNode& roster) {
    const auto type = entry.Choice<SoldierType>("type", SoldierTypeNames);
    // The constructor demands exactly SoldierTypeCount entries, so refusing repeats also proves
    // that no type is absent, and `Get` finds every one.
    if (_byType.contains(type)) {
        entry.Fail("type", "each soldier once");
    }
    // The map owns the soldier and the list only points to it. Sorting the list later does not
    // disturb the lookup by type.
    Soldier& soldier = *(_byType[type] = std::make_unique<Soldier>(type));
    Soldiers.push_back(&soldier);
    soldier.name = entry.String("name");
    // The star steps and the weapon tiers stand at the top of the roster, so all soldiers share
    // the same ones; names, stats and maps are their own.
    soldier.soldierLevelPresets = ReadStarSteps(roster);
    soldier.soldierStats = ReadStats(entry);
    ReadWeapons(soldier, entry, roster.Items("weapon_tiers", AtLeast(1)));
    for (const DataNode& address : entry.Items("maps", AtLeast(1))) {
        _mapAddresses[type].push_back(address.String());
    }
}

void SoldiersHolder::ReadGearSet(const DataNode& set, bool isStarting) {
    set.AllowOnly({"look", "names", "quality", "level", "cost", "stat", "special"});
    const std::vector<DataNode> names = set.Items("names", Between(GearSlots.size(), GearSlots.size()));
    for (std::size_t piece = 0; piece < GearSlots.size(); ++piece) {
        // Collects the same piece from every soldier, which is why the loop over soldiers is the
        // inner one.
        std::vector<SoldierItemData*> copies;
        for (Soldier* soldier : Soldiers) {
            auto item = std::make_unique<SoldierGearData>(GearSlots[piece], set.String("look"));
            item->IsStartingItem = isStarting;
            copies.push_back(&GiveItem(*soldier, std::move(item), names[piece], set));
        }
        if (!isStarting) {
            // Each soldier has an item object of its own, so the copies are tied together here.
            // Starting gear is left out of this and of the shared list.
            SoldierItemData::ShareUnlock(copies);
            // One copy stands for all. With 11 sets of three pieces the list ends up with 33
            // entries, set by set in slot order.
            _sharedGear.push_back(copies.front());
        }
    }
}

} // namespace bw
