/*
 * Times the game frame by frame while the debris or the bodies of a blast are in motion. Both
 * benchmarks share one routine, which enters a mission, sets off the blast it is given and then
 * measures 180 frames. The blast comes before the timed loop, so its own cost stays out of the
 * result. The slowest frame is kept beside the mean, where a single stall would hardly show.
 */
#include "engine/platform/Heap.h"
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"
#include "soldier_modes/framework/damage/BuildingPart.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "soldier_modes/framework/mission/EnemyController.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace bw {
namespace {

constexpr int Ragdolls = 5;
constexpr float Force = 22;
constexpr float Lethal = 1000;

void BlowUpTallestBuilding(const ModMap& map) {
    // The part listed last decides the building, so the choice rests on the order of the map's
    // children; no height is compared.
    const Transform& building = *map.object.GetAllInChildren<BuildingPart>().back()->transform.Parent();
    for (BuildingPart* chunk : building.object.GetAllInChildren<BuildingPart>()) {
        chunk->TakeDamage(building.Position(), {}, Lethal, Force, 0);
    }
}

void BlowUpSoldiers(const ModMap& map) {
    for (int i = 0; i < Ragdolls; ++i) {
        // The list is fetched again on each pass, so that a soldier who has left it makes way for
        // the next. It must not run empty before the fifth, as back() would then be undefined.
        map.AliveEnemies().back()->object.Require<EnemyExplodeDamageReceiver>().TakeDamage({}, {}, Lethal, Force, 0);
    }
}

/// A frame of the whole game on the first tank map, in the three seconds after a blast.
void CollapseFrame(benchmark::State& state, void (*blast)(const ModMap&)) {
    // As in a game with a window.
    PrepareHeapForDrawing();
    Player player({});
    blast(*EnterMission(player, SoldierType::Tank, 0).SpawnedModMap);
    std::clock_t worst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::clock_t start = std::clock();
        player.Frame();
        worst = std::max(worst, std::clock() - start);
    }
    state.counters["worst_us"] = 1e6 * static_cast<double>(worst) / CLOCKS_PER_SEC;
}
BENCHMARK_CAPTURE(CollapseFrame, Building, BlowUpTallestBuilding)->Iterations(180)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CollapseFrame, Ragdolls, BlowUpSoldiers)->Iterations(180)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bw
