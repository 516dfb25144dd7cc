#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/gun/LevelEndBullet.h"
#include "run/level_end/gun/LevelEndMovement.h"
#include "run/level_end/gun/LevelEndShooter.h"

#include <benchmark/benchmark.h>

namespace bw {
namespace {

constexpr int FramesMeasured = 600;

/// A frame of the triple gun with split, burning bullets at the highest rate and range, after the argument's seconds
/// of such shooting. The cost and the counts must not grow with it. The gun stands beside the track and fires past
/// the layout, so that every bullet flies its whole range.
void HeaviestShooting(benchmark::State& state) {
    Player player({});
    EnterLevel(player, 1);
    LevelEndController& levelEnd = *LevelEndController::Instance();
    LevelEndMovement& gun = *levelEnd._levelEndMovement;
    PlayUntil(player, "the gun's start", [&gun] { return gun.IsMoving(); });
    gun.DisableMovement();
    player.Frame();
    gun.transform.Translate(30.0F * Axis::Right);
    levelEnd.HandeTripleWeaponBuy();
    levelEnd.HandleGateTrigger(LevelEndGateType::SplitGate, 0, false);
    levelEnd.HandleGateTrigger(LevelEndGateType::BurningBullets, 0, false);
    levelEnd.HandleGateTrigger(LevelEndGateType::Range, static_cast<int>(LevelEndBullet::MaxRange), false);
    levelEnd.HandleGateTrigger(LevelEndGateType::FireRate, static_cast<int>(LevelEndShooter::MaxFireRate), false);
    player.Wait(static_cast<float>(state.range(0)));

    for ([[maybe_unused]] auto frame : state) {
        player.Frame();
    }
    state.counters["bullets"] = static_cast<double>(FindAll<LevelEndBullet>(true).size());
    state.counters["components"] = static_cast<double>(FindAll<Component>(true).size());
}
BENCHMARK(HeaviestShooting)->Arg(4)->Arg(30)->Arg(60)->Iterations(FramesMeasured)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bw
