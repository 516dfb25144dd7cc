/*
 * Plays soldier missions turn by turn, handing each turn to the function listed for the mission's
 * soldier. PlayMission takes one turn at most, for a caller that repeats it, while FinishMission
 * loops until the mission ends or its time is up and records the outcome. Both go through
 * TakeTurn, which sees that time moves on and that the finger is up once the mission is over.
 * EnterMission prepares the save before it loads the level, and hands back a mission that is
 * already playing.
 */
#include "playtest/MissionTurns.h"

#include "core/flow/GameManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/Soldier.h"
#include "core/soldiers/SoldiersHolder.h"
#include "engine/render/VirtualCamera.h"
#include "playtest/AntiAirTurns.h"
#include "playtest/HoldToFireTurns.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "playtest/ScopeTurns.h"
#include "playtest/TapMissionTurns.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {
namespace {

// A soldier type without an entry makes `at` throw in TakeTurn, so a new type needs a line here.
const std::map<SoldierType, MissionTurn> TurnsBySoldier{
    {SoldierType::Sniper, PlaySniper},
    {SoldierType::Tank, PlayTank},
    {SoldierType::GiantKiller, PlayGiantKiller},
    {SoldierType::AutoRifler, PlayHoldToFire},
    {SoldierType::ShotgunShooter, PlayHoldToFire},
    {SoldierType::WarHawk, PlayHoldToFire},
    {SoldierType::Commando, PlayTapMission},
    {SoldierType::AntiAir, PlayAntiAir},
    {SoldierType::SkyHunter, PlayTapMission},
};

constexpr float LongestMission = 120;
/// The camera is still on its way when a mission starts.
constexpr float FirstLook = 1.1F;

void TakeTurn(Player& player, SoldierModeController& mission, bool isIdle) {
    const std::string name = "mission_" + std::string(SoldierId(mission.SoldierType));
    // The first turn after a scene load only lifts the finger, looks and takes the picture.
    // FirstTime goes by scene load, so a mission played again after a reload starts with another
    // look.
    if (player.FirstTime(name)) {
        player.Release();
        player.Wait(FirstLook);
        player.Shot(name);
        return;
    }
    const double before = player.Seconds();
    TurnsBySoldier.at(mission.SoldierType)(player, mission, isIdle);
    // A turn that let no time pass would keep FinishMission looping for ever, because its limit is
    // measured in the player's seconds.
    if (player.Seconds() == before) {
        player.Frame();
    }
    // A turn may leave the finger down for the next one, and after the mission there is no next
    // one to lift it.
    if (!mission.IsPlaying()) {
        player.Release();
    }
}

} // namespace

bool PlayMission(Player& player) {
    if (const auto game = GameManager::Instance(); !game || game->gameState != GameState::SoldierMod) {
        return false;
    }
    auto* mission = FindFirst<SoldierModeController>();
    if (!mission || !mission->IsPlaying()) {
        return false;
    }
    TakeTurn(player, *mission, false);
    return true;
}

std::string Describe(const MissionReport& report) {
    // The order must match MissionReport::Outcome, whose value is the index: Lost is 1 and gives
    // "lost". A healthLeft of 0.456 is printed as 46%.
    constexpr std::array Outcomes{"won", "lost", "undecided"};
    return fmt::format("{} in {:.1f} s with {:.0f}% health", Outcomes.at(static_cast<std::size_t>(report.outcome)),
                       report.seconds, report.healthLeft * 100);
}

std::string MapShotName(SoldierType type, int map) {
    return fmt::format("map_{}_{}", SoldierId(type), map + 1);
}

SoldierModeController& EnterMission(Player& player, SoldierType type, int map) {
    player.Frame();
    SaveManager::Instance()->SaveSoldierLevel(type, 1);
    // Steps on from the map that the save holds, which is why the player must be fresh: map 2
    // takes two steps, map 0 none.
    for (int i = 0; i < map; ++i) {
        SaveManager::Instance()->IncreaseSoldierModMapIndex(type);
    }
    // The first level that has a gate.
    EnterLevel(player, player.Options().game.shorterLevels == 0 ? 2 : 3, type);
    player.Frame();
    const Ref<SoldierModeController> mission = FindFirst<SoldierModeController>();
    if (!mission) {
        // Fail does not return, so the mission is there for the lines below.
        player.Fail(fmt::format("the level has no {} mission", ToString(type)));
    }
    PlayUntil(player, "the mission", [&] { return mission->IsPlaying(); });
    return *mission;
}

MissionReport FinishMission(Player& player, SoldierModeController& mission, bool isIdle) {
    MissionReport report;
    const double start = player.Seconds();
    const auto note = [&](MissionReport::Outcome outcome) {
        // The first win or loss stands. After a win at 41 s, neither a later loss nor the closing
        // call below changes the report.
        if (report.outcome == MissionReport::Outcome::Undecided) {
            report = {outcome, static_cast<float>(player.Seconds() - start),
                      Clamp01(mission._soldierModData->RemainingHealthRatio())};
        }
    };
    // The callbacks refer to locals of this call, so they must not run once it has returned.
    Object listener;
    mission.OnObjectiveAccomplished.Subscribe(&listener, [&] { note(MissionReport::Outcome::Won); });
    mission.OnObjectiveFailed.Subscribe(&listener, [&] { note(MissionReport::Outcome::Lost); });
    // The limit is checked between turns, so a long last turn can carry the time past it.
    while (mission.IsPlaying() && player.Seconds() - start < LongestMission) {
        TakeTurn(player, mission, isIdle);
    }
    // Fills in the time and health of a mission that ended or ran out of time with neither event.
    note(MissionReport::Outcome::Undecided);
    return report;
}

} // namespace bw
