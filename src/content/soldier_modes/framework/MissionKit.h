#pragma once

#include "content/soldier_modes/framework/MapPlace.h"
#include "core/soldiers/SoldierType.h"
#include "engine/scene/Template.h"
#include "engine/storage/DataNode.h"

namespace bw {

/// How a mission joins the game: one `InstallMission` call, made from Missions.cpp.
///
///     InstallMission(SoldierType::Sniper, BuildSniperMission, BuildSniperBullet, ReadSniperMap, BuildSniperMap);
///
/// A mission and its maps share one space, with the player's post at the origin, the ground at y = 0 and the view
/// along +z. To give them room, that space is set down `StageDistance` to the side of the gate and turned to face away
/// from the track (world -x; +x in a bonus level), so neither is ever in the other's picture and the camera sweeps
/// over the sea between them. Builders therefore work in local coordinates, and a map keeps within 450 of its origin
/// on the side behind the player.
///
/// MissionFrame.h has the parts of a mission's template, MapPlace.h those of every map, and Combatants.h the enemies
/// and bullets.
class ModMap;
class SoldierBullet;
class SoldierModeController;

inline constexpr float StageDistance = 620;

/// A map file once it has been read: how many enemies it has, and the builder of its ModMap and of them.
struct MapPlan {
    int enemyCount = 0;
    Template<ModMap> build;
};

/// Gives the soldier its mission and bullet (which may be empty), and reads and registers its maps. A broken map, or
/// one without enemies, throws DataError.
void InstallMission(SoldierType type, const Template<SoldierModeController>& mission,
                    const Template<SoldierBullet>& bullet, const std::function<MapPlan(const DataNode&)>& readMap);

/// The same from two functions. `readMap(file)` only parses, calls `AllowMapKeys` and returns a record with an
/// `EnemyCount()`. `buildMap(root, record)` runs after the MapPlace has been built and returns the ModMap it put on
/// `root`, which is then given its light, its aim tuning and, if it has none yet, all the initializers under it.
template <class Read, class Build>
void InstallMission(SoldierType type, const Template<SoldierModeController>& mission,
                    const Template<SoldierBullet>& bullet, Read readMap, Build buildMap) {
    InstallMission(type, mission, bullet, [&](const DataNode& file) {
        const auto layout = readMap(file);
        return MapPlan{static_cast<int>(layout.EnemyCount()),
                       [layout, buildMap](SceneObject& root) -> ModMap& { return buildMap(root, layout); }};
    });
}

} // namespace bw
