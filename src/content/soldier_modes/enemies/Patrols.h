#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

/// The enemies of a patrol map's file. Points are in the map's space.
///
///     [[enemy]]
///     kind = "soldier"            # the default; for "helicopter", "car" and "tank" see PatrolVehicles.h
///     at = [10, 0, 70]
///     yaw = 180                   # the default, which faces the player
///     route = [[-10, 0, 70], [10, 0, 70]]     # gone round until the alert; without it the enemy waits
///     wait = 1.5                  # seconds at each point of the route
///     alert = [14, 0, 60]         # where it goes at the alert
///     damage = 6                  # of each hit
///     delay = 1.6                 # seconds between shots
///     hit_chance = 0.35
///
/// A soldier also takes:
///
///     look = "Rifleman"           # or Marksman, Heavy, Officer
///     speed = 4
///     kite = [[0, 0, 60], [20, 0, 64]]        # once alerted it runs between these and shoots at each
///     burst = true                # a kiter that fires six quick shots at a time
///     on_building = true          # stands, still, on the middle of a chunk and dies when that goes
namespace bw {

class DataNode;
class ModMap;
class PatrolEnemyController;
class PatrolEnemyInitializer;
struct Words;

/// What a map tells one enemy.
struct PatrolOrders {
    std::vector<Vec3> route;
    float wait = 1.5F;
    std::optional<Vec3> alert;
    float damage = 6;
};

struct PatrolPlan {
    /// Fills a child of the map that stands in place already.
    Template<PatrolEnemyController> build;
    Vec3 at;
    float yaw = 180;
    PatrolOrders orders;
};

struct Patrols {
    std::vector<PatrolPlan> enemies;

    std::size_t EnemyCount() const { return enemies.size(); }
};

/// For the reader of a kind: refuses any key that is neither common to all kinds nor one of its own.
void AllowPatrolKeys(const DataNode& entry, const Words& ownKeys);
/// Reads the file's [[enemy]] entries and leaves its other keys to the caller. Throws DataError.
Patrols ReadPatrols(const DataNode& file);
void AddPatrols(SceneObject& map, const Patrols& patrols);
/// Has the map start and count the enemy. `AddPatrols` does this for each entry; a vehicle does it for its riders.
PatrolEnemyInitializer& AddPatrolOrders(SceneObject& map, PatrolEnemyController& enemy, const PatrolOrders& orders);

/// The two halves of `InstallMission` for a map that has nothing but its place and its patrols.
Patrols ReadPatrolMap(const DataNode& file);
ModMap& BuildPatrolMap(SceneObject& root, const Patrols& patrols);

} // namespace bw
