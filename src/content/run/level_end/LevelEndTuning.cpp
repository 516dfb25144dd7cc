/*
 * Reads the shared level-end numbers in one go when the service is made, checking ranges on the
 * way. A value that fails throws out of the constructor, so no half-filled tuning ever comes into
 * use. The two helpers turn lists of points and of colours into a curve and a gradient.
 */
#include "content/run/level_end/LevelEndTuning.h"

#include "content/art/guns/Guns.h"
#include "engine/storage/DataNode.h"

namespace bw {
namespace {

// Points are taken in the file's order, x as the key's position and y as its value.
AnimationCurve ReadCurve(const DataNode& table, std::string_view key) {
    std::vector<AnimationCurve::Key> keys;
    for (const DataNode& point : table.Items(key, AtLeast(2))) {
        keys.push_back({point.Vector2().x, point.Vector2().y});
    }
    return AnimationCurve(keys);
}

Gradient ReadEvenGradient(const DataNode& table, std::string_view key) {
    const std::vector<DataNode> colors = table.Items(key, Between(2, Gradient::MaxKeys));
    std::vector<Gradient::Key> keys;
    for (const DataNode& color : colors) {
        // Spreads the colours evenly: three of them land at 0, 0.5 and 1. The minimum of two keeps
        // the divisor from being zero.
        keys.push_back({static_cast<float>(keys.size()) / static_cast<float>(colors.size() - 1), color.Colour()});
    }
    return Gradient(keys);
}

} // namespace

LevelEndTuning::LevelEndTuning() {
    const DataNode file = LoadData("level_end");
    const DataNode loading = file.Table("loading");
    loadingSeconds = loading.Float("seconds", AtLeast(0.1));
    loadingIcons = loading.Int("icons", AtLeast(1));

    const DataNode gun = file.Table("gun");
    gunSpeed = gun.Float("speed", AtLeast(1));
    for (const DataNode& id : gun.Items("extra_guns", AtLeast(1))) {
        // The choice comes back as an index into the list of known guns, so both calls must see
        // the same list. GunRowPicture takes the first entry, hence at least one.
        extraGuns.push_back(LevelEndGunIds()[id.Choice({}, LevelEndGunIds())]);
    }
    cannonFireRate = gun.Float("cannon_fire_rate", Between(1, 2000));
    cannonDamageMultiplier = gun.Float("cannon_damage_multiplier", AtLeast(0));

    const DataNode rows = file.Table("platforms");
    firstRowZ = rows.Float("first_row", AtLeast(50));
    rowSpacing = rows.Float("spacing", AtLeast(6));
    rowCount = rows.Int("rows", Between(1, 50));
    startHealth = rows.Int("start_health", AtLeast(1));
    healthGain = rows.Int("health_gain", AtLeast(0));
    healthCurve = ReadCurve(rows, "health_curve");
    rowColors = ReadEvenGradient(rows, "colors");

    const DataNode wheel = file.Table("multiplier");
    for (const DataNode& slice : wheel.Items("slices", Between(2, 9))) {
        // No slice is below 1, so none can shrink what it multiplies.
        multipliers.push_back(slice.Float({}, AtLeast(1)));
    }
    needleSpeed = wheel.Float("needle_speed", AtLeast(1));
}

} // namespace bw
