/*
 * Reduces the save and the preferences to amounts by name, and checks that whatever falls from one
 * commit to the next was spent on something. `Ledger::Tick` drives it: `ChangeBetween` subtracts
 * the last commit's holdings from the new ones, `AuditPayments` looks each fall up in `Prices`,
 * `AuditVideo` looks for a reward, and then the hook runs. The counting functions and `Prices`
 * meet only through the names, so their spelling must agree. `SaveContents` also makes the digest
 * and the text that tells two contents apart.
 */
#include "playtest/Ledger.h"

#include "core/ads/AdPlacement.h"
#include "core/save/SaveRecords.h"
#include "engine/Log.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

#include <fmt/format.h>

#include <optional>
#include <set>

namespace bw {
namespace {

/// How much of each thing a save says that the player has.
using Holdings = std::map<std::string_view, std::int64_t>;

/// A fall in `currency` must come with a rise in one of `goods`.
struct Price {
    std::string_view currency;
    std::vector<std::string_view> goods;
};

// Stands before `Prices`, whose initialiser copies it; within a file such constants are
// initialised from top to bottom.
const std::vector<std::string_view> ChestGoods{"money", "diamonds", "buttons", "stars", "cards", "items"};
// A holding with no entry here, such as "levels" or "bullets", must not fall at all. One risen
// good is enough, and its amount isn't weighed against the price.
const std::vector<Price> Prices{
    {"money", {"soldier levels", "weapon upgrades", "areas", "items", "diamonds", "buttons", "stars", "cards"}},
    {"diamonds", {"items"}},
    {"buttons", {"blocks"}},
    {"cards", {"soldier levels"}},
    {"stars", {"base"}},
    {"spins", ChestGoods},
    {"skulls", ChestGoods},
    {"golden videos", ChestGoods},
};

/// What these grant is used up within the level, and a kill ends the level.
constexpr std::array PassingRewards{
    AdPlacement::LevelEndBulletMultiply, AdPlacement::MergeDoubleBullet, AdPlacement::DoubleGun,
    AdPlacement::PopUpDoubleGun,         AdPlacement::TripleGun,         AdPlacement::BonusLevel};

template <class T>
T Read(const SaveValue& value) {
    T result{};
    value.ReadInto(result);
    return result;
}

/// In blocks of level 1, so that merging changes nothing.
std::int64_t BlockWorth(int level) {
    // Level 1 is worth 1 and level 4 is worth 8, the same as two of level 3. The level must be at
    // least 1, as a negative shift is undefined.
    return std::int64_t{1} << (level - 1);
}

template <class Place>
std::int64_t BlockWorth(const SaveValue& placed) {
    std::int64_t worth = 0;
    for (const auto& [place, level] : Read<std::vector<std::pair<Place, int>>>(placed)) {
        worth += BlockWorth(level);
    }
    return worth;
}

// Three keys add to the same "blocks", so a block that moves from one of these lists to another
// within a commit leaves the sum as it was.
void CountTable(Holdings& holdings, std::string_view key, const SaveValue& value) {
    if (key == "PLACEABLE_NODE") {
        holdings["blocks"] += BlockWorth<Vec2Int>(value);
    } else if (key == "MERGE_SOCKET") {
        holdings["blocks"] += BlockWorth<int>(value);
    } else if (key == "InventoryButtonLevels") {
        for (const int level : Read<std::vector<int>>(value)) {
            holdings["blocks"] += BlockWorth(level);
        }
    } else if (key == "UNLOCKABLE") {
        for (const auto& [index, isOpen] : Read<std::map<int, bool>>(value)) {
            holdings["areas"] += isOpen ? 1 : 0;
        }
    } else if (key == "ExtraSpaceTimeSpan") {
        // The raw tick count, so that a change of the time in either direction shows up as a
        // nonzero difference.
        holdings["extra slot"] = Read<SaveValue::Date>(value).time_since_epoch().count();
    }
}

void CountProgress(Holdings& holdings, std::string_view key, const SaveValue& value) {
    if (key.starts_with("SoldierCard_")) {
        holdings["cards"] += Read<int>(value);
    } else if (key.starts_with("SoldierItemUnlock_") || key == "LevelEndCannonStatus") {
        holdings["items"] += Read<bool>(value) ? 1 : 0;
    } else if (key == "IsDailySpinPaid") {
        holdings["spins"] = Read<bool>(value) ? 1 : 0;
    } else if (key == "SoldierLevelData") {
        for (const auto& [type, level] : Read<std::map<int, int>>(value)) {
            holdings["soldier levels"] += level;
        }
    } else if (key == "LevelEndDataKey") {
        const auto data = Read<LevelEndData>(value);
        holdings["weapon upgrades"] =
            data.InitialYearUpgradeCount + data.FireRateUpgradeCount + data.FireRangeUpgradeCount;
        holdings["years"] = data.BulletYear;
    } else if (key == "BaseBuilding") {
        constexpr std::int64_t Digit = 1'000'000;
        const auto base = Read<BaseBuildingData>(value);
        // Packs three numbers into one that rises with progress even when a lower part starts
        // again: building 1, stage 2 and 30 collected give 1'000'002'000'030, and stage 3 with 0
        // is still more. For that the stage and the resource must stay below a million.
        holdings["base"] = (base.BuildingIndex * Digit + base.StageIndex) * Digit + base.TotalCollectedResource;
    }
}

Holdings HoldingsOf(const SaveContents& contents) {
    static const std::map<std::string_view, std::string_view> counters{
        {"MoneyResource", "money"},         {"DiamondResource", "diamonds"},
        {"ButtonResource", "buttons"},      {"StarResource", "stars"},
        {"GoldenAdCount", "golden videos"}, {"PermanentBulletCount", "bullets"},
        {"LevelIndexData", "levels"},       {"SkullBar", "skulls"},
        {"IncreaseLevel", "income"}};
    Holdings holdings;
    for (const ValueStore::Values* values : {&contents.save, &contents.preferences}) {
        for (const auto& [key, value] : *values) {
            if (const auto counter = counters.find(key); counter != counters.end()) {
                holdings[counter->second] = Read<int>(value);
            }
            CountTable(holdings, key, value);
            CountProgress(holdings, key, value);
        }
    }
    return holdings;
}

Holdings ChangeBetween(const SaveContents& before, const SaveContents& after) {
    // Starts from the new holdings, and the subtraction adds an entry for a name that is gone.
    // Money that goes from 500 to 200 gives -300, and 3 cards that vanish give -3.
    Holdings change = HoldingsOf(after);
    for (const auto& [name, amount] : HoldingsOf(before)) {
        change[name] -= amount;
    }
    // A zero left in would pass for a fall in `AuditPayments`.
    std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
    return change;
}

/// Returns whether anything was paid.
bool AuditPayments(const Holdings& change) {
    const auto hasRisen = [&change](std::string_view name) { return change.contains(name) && change.at(name) > 0; };
    bool hasPaid = false;
    for (const auto& [name, amount] : change) {
        // The slot's time follows a clock that may be set back.
        if (amount > 0 || name == "extra slot") {
            continue;
        }
        // Any fall counts as a payment, priced or not: money -500 with items +1 returns true
        // without an error, money -500 alone returns true and logs one.
        hasPaid = true;
        const auto price = std::ranges::find(Prices, name, &Price::currency);
        if (price == Prices.end() || std::ranges::none_of(price->goods, hasRisen)) {
            Log::Error("A commit takes {} {} and gives nothing for it", -amount, name);
        }
    }
    return hasPaid;
}

void AuditVideo(const Holdings& change, std::string_view placement) {
    const auto isReward = [](const auto& entry) {
        // The slot's time counts whichever way it moved, while a rise of the golden videos alone
        // is no reward.
        return entry.first == "extra slot" || (entry.second > 0 && entry.first != "golden videos");
    };
    if (std::ranges::count(PassingRewards, placement) == 0 && std::ranges::none_of(change, isReward)) {
        Log::Error("The commit at the end of the video \"{}\" holds no reward", placement);
    }
}

} // namespace

SaveContents SaveContents::Current() {
    return {Use<SaveFile>().Store().All(), Use<Preferences>().Store().All()};
}

void SaveContents::Install() const {
    for (const auto& [key, value] : save) {
        Use<SaveFile>().Store().Put(key, value);
    }
    for (const auto& [key, value] : preferences) {
        Use<Preferences>().Store().Put(key, value);
    }
}

std::uint64_t SaveContents::Digest() const {
    std::string text;
    for (const ValueStore::Values* values : {&save, &preferences}) {
        for (const auto& [key, value] : *values) {
            text += key + '=' + value.ToText() + '\n';
        }
        // Ends each store's part, so that an entry that moves from one store to the other changes
        // the text.
        text += '\n';
    }
    return std::hash<std::string>()(text);
}

std::string SaveContents::Unsaved(const SaveContents& file) const {
    static const std::map<std::string_view, std::string_view> currencies{{"MoneyResource", "money"},
                                                                         {"DiamondResource", "diamonds"},
                                                                         {"ButtonResource", "merge buttons"},
                                                                         {"StarResource", "stars"}};
    const auto read = [](const ValueStore::Values& values, std::string_view key) {
        const auto found = values.find(key);
        // An absent key is an empty optional, which differs from any stored value, zero included.
        return found == values.end() ? std::optional<SaveValue>() : found->second;
    };
    const auto number = [](const std::optional<SaveValue>& value, int fallback) {
        int result = fallback;
        if (value) {
            value->ReadInto(result);
        }
        return result;
    };
    std::vector<std::string> named;
    std::vector<std::string> others;
    for (const auto& [held, stored] : {std::pair(&save, &file.save), std::pair(&preferences, &file.preferences)}) {
        // Keys of both sides, so that a value which only the file has is reported too.
        std::set<std::string, std::less<>> keys;
        for (const ValueStore::Values* values : {held, stored}) {
            for (const auto& [key, value] : *values) {
                keys.insert(key);
            }
        }
        for (const std::string& key : keys) {
            const std::optional<SaveValue> mine = read(*held, key);
            const std::optional<SaveValue> theirs = read(*stored, key);
            if (mine == theirs) {
                continue;
            }
            if (held == &save && key == "LevelIndexData") {
                const int reached = number(mine, 1);
                const int kept = number(theirs, 1);
                // With 4 in the file, 5 gives "the win of level 4", 7 gives "the wins of levels 4
                // to 6", and 3 gives "level 3 (the file has 4)". It goes to the front because the
                // sorted keys bring two of the currencies before it.
                named.insert(named.begin(), reached == kept + 1 ? fmt::format("the win of level {}", kept)
                                            : reached > kept + 1
                                                ? fmt::format("the wins of levels {} to {}", kept, reached - 1)
                                                : fmt::format("level {} (the file has {})", reached, kept));
            } else if (const auto currency = currencies.find(key); held == &save && currency != currencies.end()) {
                named.push_back(
                    fmt::format("{} {} (the file has {})", currency->second, number(mine, 0), number(theirs, 0)));
            } else {
                others.push_back(key);
            }
        }
    }
    constexpr std::size_t NamedOthers = 4;
    if (!others.empty()) {
        const std::size_t shown = std::min(others.size(), NamedOthers);
        named.push_back(
            fmt::format("{} other value{} ({}{})", others.size(), others.size() == 1 ? "" : "s",
                        fmt::join(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(shown), ", "),
                        others.size() > shown ? ", ..." : ""));
    }
    return fmt::format("{}", fmt::join(named, ", "));
}

void Ledger::Tick(Phase phase) {
    // The stores are compared as they are, which spares an unchanged frame the copy and the
    // audits.
    if (phase != Phase::Layout || (Use<SaveFile>().Store().All() == _committed.save &&
                                   Use<Preferences>().Store().All() == _committed.preferences)) {
        return;
    }
    const SaveContents before = std::exchange(_committed, SaveContents::Current());
    const Holdings change = ChangeBetween(before, _committed);
    bool hasPayment = AuditPayments(change);
    const std::vector<std::string>& videos = LocalPublisher::Current().GetHistory().grantedPlacements;
    // No holding falls for a video, so the changed number of grants is what marks it as a payment.
    if (std::exchange(_videos, videos.size()) != videos.size()) {
        hasPayment = true;
        AuditVideo(change, videos.back());
    }
    _payments += hasPayment ? 1 : 0;
    // Comes last, so that an error is already in the log when the hook starts a kill.
    if (beforeCommit) {
        beforeCommit(_committed, hasPayment);
    }
}

} // namespace bw
