#include "playtest/MissionTurns.h"
#include "playtest/Player.h"
#include "soldier_modes/framework/damage/BuildingPart.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "soldier_modes/framework/mission/EnemyController.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw {
namespace {

constexpr int Ragdolls = 5;
constexpr float Force = 22;
constexpr float Lethal = 1000;

/// A frame of the whole game in the three seconds after every building of the first tank map is blown up and five of
/// its soldiers go limp, all at once.
void CollapseFrame(benchmark::State& state) {
    Player player({});
    const ModMap& map = *EnterMission(player, SoldierType::Tank, 0).SpawnedModMap;
    for (BuildingPart* chunk : map.object.GetAllInChildren<BuildingPart>()) {
        chunk->TakeDamage(chunk->transform.Parent()->Position(), {}, Lethal, Force, 0);
    }
    for (int i = 0; i < Ragdolls; ++i) {
        map.AliveEnemies().front()->object.Require<EnemyExplodeDamageReceiver>().TakeDamage({}, {}, Lethal, Force, 0);
    }
    std::chrono::duration<double, std::micro> worst{};
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        player.Frame();
        worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
    }
    state.counters["worst_us"] = worst.count();
}
BENCHMARK(CollapseFrame)->Iterations(180)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bw
