#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/framework/mission/EnemyInitializer.h"
#include "soldier_modes/framework/mission/ModMap.h"

#include <deque>

namespace bw {

class Aircraft;
class AntiAirController;

/// The first of a map's initializers gives each aircraft its stats as it enters.
using AntiAirEnemyInitializer = EnemyInitializer;

/// Makes a random fleet of gunships and boats, hidden, and lets them enter one by one, each on a path of its own.
class AntiAirMap final : public ModMap {
public:
    using Waypoints = std::vector<Ref<Transform>>;

    Template<Aircraft> gunship;
    Template<Aircraft> boat;
    Waypoints airWaypoints;
    Waypoints seaWaypoints;
    /// From x up to but not including y.
    Vec2Int _randomEnemyCount{2, 5};
    /// How many may be in the fight at once.
    int _enemyMax = 4;

    /// Throws `GameError` for a map without an initializer, or without either kind of waypoint.
    void Init(AntiAirController& controller);

    /// That many different ones in random order; all of them, in order, if there are no more than that.
    static Waypoints GetRandomWaypoints(int count, const Waypoints& waypoints);

private:
    void CreateEnemy(int enemyCount);
    Routine StartEnemies();
    void Enter(Aircraft& aircraft);
    void NotifyEnemyDeath(EnemyController& enemy);

    Ref<AntiAirController> _antiAirController;
    /// Those that have not entered yet.
    std::deque<Ref<Aircraft>> _totalEnemies;
    /// Those in the fight.
    std::vector<Ref<EnemyController>> aliveEnemies;
};

} // namespace bw
