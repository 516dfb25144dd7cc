/*
 * Reads the layouts of the level end from data files and checks them on the way in. Each file
 * gives gate pairs, targets, small chests and gift places, and a value outside its limits or an
 * unknown key is caught here and not in the building code. The limits for rows and distances come
 * from the tuning, so changing that can make a layout invalid.
 */
#include "content/run/level_end/LevelEndLayout.h"

#include "content/run/level_end/LevelEndTuning.h"
#include "engine/scene/Cached.h"
#include "engine/storage/DataNode.h"

namespace bw {
namespace {

/// Clear of the gun's start and of the first platforms.
Limits Stretch() {
    return Between(30, Use<LevelEndTuning>().firstRowZ - 10);
}

// A side that is missing gives no gate, so a pair may have just one.
std::optional<LevelEndLayout::Gate> ReadGate(const DataNode& pair, std::string_view side) {
    if (!pair.Has(side)) {
        return {};
    }
    const DataNode entry = pair.Table(side);
    Words types(LevelEndGateTypeNames);
    // Comes after the names of the enum, so its index equals their count and the type stays empty.
    // With six names, 0 to 5 would be cast to the enum and 6 would be the block. The names must
    // therefore be in the enum's order.
    types.list.emplace_back("MergeBlock");
    LevelEndLayout::Gate gate;
    if (const int type = entry.Choice("type", types); type < std::ssize(LevelEndGateTypeNames)) {
        gate.type = static_cast<LevelEndGateType>(type);
    }
    // Can be asked only once the type is set, as it decides which keys the entry may have.
    if (gate.HasValue()) {
        entry.AllowOnly({"type", "start", "per_hit"});
        gate.start = entry.Int("start", Between(-9999, 9999));
        gate.perHit = entry.Int("per_hit", Between(-999, 999));
    } else {
        entry.AllowOnly({"type", "hits"});
        gate.hits = entry.Int("hits", AtLeast(0));
    }
    return gate;
}

LevelEndLayout::Obstacle ReadObstacle(const DataNode& entry) {
    return {.at = {entry.Float("x", Between(-6, 6)), 0, entry.Float("z", Stretch())},
            .health = entry.Int("health", AtLeast(1))};
}

} // namespace

LevelEndLayout::LevelEndLayout(const DataNode& file) {
    file.AllowOnly({"gates", "targets", "mini_chests", "gifts"});
    for (const DataNode& pair : file.Items("gates")) {
        pair.AllowOnly({"z", "left", "right"});
        gates.push_back({pair.Float("z", Stretch()), ReadGate(pair, "left"), ReadGate(pair, "right")});
    }
    for (const DataNode& target : file.Items("targets")) {
        target.AllowOnly({"x", "z", "health", "years"});
        // Zero or less, so that hitting a target cannot be written as a gain. Small chests have no
        // such key.
        targets.emplace_back(ReadObstacle(target)).years = target.Int("years", Between(-999, 0));
    }
    for (const DataNode& chest : file.Items("mini_chests")) {
        chest.AllowOnly({"x", "z", "health"});
        miniChests.push_back(ReadObstacle(chest));
    }
    // With 8 rows, a gift's row may be 0 to 7. Lanes count from the middle, as the platform
    // factory compares them.
    const Limits rows = Between(0, Use<LevelEndTuning>().rowCount - 1);
    for (const DataNode& gift : file.Items("gifts")) {
        gifts.emplace_back(gift.Int("row", rows), gift.Int("lane", Between(-1, 1)));
    }
}

// The builders of the courses keep references to these elements, so the list has to stay unchanged
// once it is cached.
const std::vector<LevelEndLayout>& LevelEndLayouts() {
    return Cached("level_end_layouts", [] {
        std::vector<LevelEndLayout> layouts;
        for (const std::string& name : ListData("level_end")) {
            layouts.emplace_back(LoadData(name));
        }
        if (layouts.empty()) {
            throw DataError("assets/data/level_end: expected at least one layout");
        }
        return layouts;
    });
}

} // namespace bw
