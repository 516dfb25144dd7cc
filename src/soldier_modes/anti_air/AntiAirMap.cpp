/*
 * Builds the whole fleet hidden during Init, then lets the aircraft into the fight one at a time
 * once the mission starts. An aircraft waits in _totalEnemies until it enters and then stays in
 * aliveEnemies until it reports itself disabled. The size of the second list is what holds back
 * the next entry.
 */
#include "soldier_modes/anti_air/AntiAirMap.h"

#include "engine/Errors.h"
#include "engine/scene/Random.h"
#include "soldier_modes/anti_air/Aircraft.h"
#include "soldier_modes/anti_air/AntiAirController.h"

namespace bw {
namespace {

constexpr float GunshipShare = 0.75F;
constexpr int WaypointsPerPath = 3;
constexpr float FirstEntryDelay = 1;
constexpr float ShortestEntryInterval = 2;
constexpr float LongestEntryInterval = 3;

} // namespace

void AntiAirMap::Init(AntiAirController& controller) {
    if (EnemyInitializers.empty() || airWaypoints.empty() || seaWaypoints.empty()) {
        throw GameError("An anti-air map needs an enemy initializer, and waypoints in the air and at sea");
    }
    _antiAirController = controller;
    controller.OnModeStart.Subscribe(this, [this] { StartRoutine(StartEnemies()); });
    // With the default {2, 5} this makes 2, 3 or 4 aircraft.
    CreateEnemy(Random::Range(_randomEnemyCount.x, _randomEnemyCount.y));
}

void AntiAirMap::CreateEnemy(int enemyCount) {
    for (int i = 0; i < enemyCount; ++i) {
        Aircraft& aircraft = Instantiate(Random::Value() < GunshipShare ? gunship : boat, &transform);
        aircraft.object.SetActive(false);
        _totalEnemies.emplace_back(aircraft);
    }
    SetupEnemies({_totalEnemies.begin(), _totalEnemies.end()});
}

Routine AntiAirMap::StartEnemies() {
    co_await Seconds(FirstEntryDelay);
    while (!_totalEnemies.empty()) {
        Enter(*_totalEnemies.front());
        _totalEnemies.pop_front();
        co_await Seconds(Random::Range(ShortestEntryInterval, LongestEntryInterval));
        // Checked after the pause, so both conditions must be met: with a limit of 4, a fifth
        // aircraft waits for its interval and then until one of the four is gone.
        co_await Until([this] { return std::ssize(aliveEnemies) < _enemyMax; });
    }
}

void AntiAirMap::Enter(Aircraft& aircraft) {
    const bool flies = aircraft._aircraftType == Aircraft::AircraftType::Gunship;
    aircraft.Initialize(GetRandomWaypoints(WaypointsPerPath, flies ? airWaypoints : seaWaypoints), *_antiAirController);
    EnemyInitializers.front()->SetStatsByEnemyController(aircraft);
    aircraft.OnControllerDisabled.Subscribe(this, &AntiAirMap::NotifyEnemyDeath);
    aliveEnemies.emplace_back(aircraft);
}

void AntiAirMap::NotifyEnemyDeath(EnemyController& enemy) {
    std::erase(aliveEnemies, &enemy);
}

AntiAirMap::Waypoints AntiAirMap::GetRandomWaypoints(int count, const Waypoints& waypoints) {
    // Works on a copy, because shuffling and cutting the list itself would lose the map's
    // waypoints for the aircraft that enter later.
    Waypoints drawn = waypoints;
    if (count < std::ssize(drawn)) {
        Random::Stream().Shuffle(drawn);
        drawn.resize(static_cast<std::size_t>(count));
    }
    return drawn;
}

} // namespace bw
