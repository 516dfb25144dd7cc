#pragma once

#include "core/soldiers/SoldierType.h"

#include <string>

namespace bw {

class Player;
class SoldierModeController;

/// A mission's own way of playing: a stretch of play, at least a frame long, such as one aimed shot. It is called again
/// and again for as long as the mission `IsPlaying`, and should return soon after that ends. An idle player fires only
/// what is needed to wake the enemies.
using MissionTurn = void (*)(Player& player, SoldierModeController& mission, bool isIdle);

/// Plays whichever mission is under way.
bool PlayMission(Player& player);

struct MissionReport {
    enum class Outcome { Won, Lost, Undecided };

    Outcome outcome = Outcome::Undecided;
    /// From the mission's start.
    float seconds = 0;
    /// From 0 to 1.
    float healthLeft = 0;
};

std::string Describe(const MissionReport& report);

/// How the pictures of a map (from 0) are named: "map_" and its data file.
std::string MapShotName(SoldierType type, int map);

/// Call on a fresh player: enters a level with that soldier and map (from 0), and plays until its mission begins.
SoldierModeController& EnterMission(Player& player, SoldierType type, int map);
/// Plays the mission that has begun until its outcome, or for two minutes.
MissionReport FinishMission(Player& player, SoldierModeController& mission, bool isIdle = false);

} // namespace bw
