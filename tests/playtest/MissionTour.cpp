/*
 * Builds the list of stops at which a player is driven through the soldier gate, the bonus levels
 * and the mission maps to have them photographed. A stop pairs a name with a function that takes a
 * Player, so building the list plays nothing. The functions first narrow the wanted pictures with
 * KeepOnlyShots, since the shared helpers they call take pictures of their own, then enter a level
 * and play on from one awaited moment to the next.
 */
#include "playtest/MissionTour.h"

#include "core/flow/GameManager.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "playtest/LobbyTour.h"
#include "playtest/MissionPhotographer.h"
#include "playtest/MissionTurns.h"
#include "playtest/Scenario.h"
#include "run/formation/SnakeController.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {
namespace {

constexpr int MapsPerMission = 3;
constexpr int BonusLevels = 3;
/// Late enough for both of the gate's offers.
constexpr int OfferLevel = 5;
constexpr int SoldierLevelWithNewWeapon = 7;
constexpr float FirstPickups = 80;

bool IsInState(GameState state) {
    const auto game = GameManager::Instance();
    // A missing game manager counts as being in no state, so a wait on this simply goes on.
    return game && game->gameState == state;
}

// The two waits must keep this order: a level still running towards its gate is in the Runner
// state already, so the second wait alone would be met at once.
void PassGate(Player& player) {
    PlayUntil(player, "the gate", [] { return IsInState(GameState::SoldierMod); });
    PlayUntil(player, "the way out of the gate", [] { return IsInState(GameState::Runner); });
}

/// The first gate has no offer to cover its stars.
void TourGate(Player& player) {
    player.KeepOnlyShots({"gate_arrival", "gate_paying", "gate_go", "gate_stars", "gate_leaving"});
    EnterMission(player, SoldierType::Sniper, 0);
    PassGate(player);
    player.Wait(1);
    player.Shot("gate_leaving");
}

void TourGateOffers(Player& player) {
    player.KeepOnlyShots({"gate_swing", "offer_weapon", "offer_loot"});
    player.Frame();
    SaveManager::Instance()->SaveSoldierLevel(SoldierType::Sniper, SoldierLevelWithNewWeapon);
    EnterLevel(player, OfferLevel, SoldierType::Sniper);
    PassGate(player);
}

void TourBonusLevel(Player& player, int index) {
    const std::string name = fmt::format("bonus_{}", index + 1);
    player.KeepOnlyShots({name});
    EnterQuietLobby(player, OfferLevel);
    LevelManager::Instance()->OpenBonusLevel(index);
    PlayUntil(player, "the first pickups", [] {
        const auto formation = SnakeController::Instance();
        // The formation may not exist yet, so it is tested before its position is read.
        return formation && formation->transform.Position().z > FirstPickups;
    });
    player.Shot(name + "_run");
    PlayUntil(player, "the gate", [] { return IsInState(GameState::SoldierMod); });
    player.Wait(1.6F);
    player.Shot(name + "_gate");
    SoldierModeController& mission = *FindFirst<SoldierModeController>();
    PlayUntil(player, "the mission", [&] { return mission.IsPlaying(); });
    // Lives to the end of the function, so it also watches the three seconds after the mission.
    const MissionPhotographer photographer(player, mission, name + "_mission");
    FinishMission(player, mission);
    player.Wait(3);
    player.Shot(name + "_result");
}

void TourMap(Player& player, SoldierType type, int map) {
    const std::string name = MapShotName(type, map);
    player.KeepOnlyShots({name});
    SoldierModeController& mission = EnterMission(player, type, map);
    const MissionPhotographer photographer(player, mission, name);
    // The report is dropped: a lost or undecided mission does not fail the stop.
    FinishMission(player, mission);
    player.Wait(SoldierModeController::LevelEndDelay);
}

} // namespace

std::vector<TourStop> MissionStops() {
    std::vector<TourStop> stops{{"gate", TourGate}, {"gate offers", TourGateOffers}};
    for (int index = 0; index < BonusLevels; ++index) {
        // The index is captured by value because the loop variable is gone by the time the stop is
        // played. Index 0 is named "bonus 1".
        stops.push_back({fmt::format("bonus {}", index + 1), [index](Player& p) { TourBonusLevel(p, index); }});
    }
    for (const SoldierType type : AllSoldierTypes) {
        for (int map = 0; map < MapsPerMission; ++map) {
            stops.push_back({MapShotName(type, map), [type, map](Player& p) { TourMap(p, type, map); }});
        }
    }
    return stops;
}

} // namespace bw
