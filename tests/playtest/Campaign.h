#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bw {

class Player;

/// How one attempt at a level went.
struct LevelReport {
    int level = 0;
    bool isBonus = false;
    bool isWon = false;
    /// From the level scene's start to the outcome.
    int seconds = 0;
    /// What the formation set off with.
    int startBullets = 0;
    /// The soldier and the health he was left with, as "Sniper 80%"; empty in a level without a mission.
    std::string mission;
    /// Loaded into the weapon; 0 in a level that did not get to the finish.
    int bullets = 0;
    /// How far the gun drove from the finish line, and whether that was up to the chest.
    int drive = 0;
    bool hasReachedChest = false;
    int year = 0;
    int money = 0;
    int diamonds = 0;
    int buttons = 0;
    int stars = 0;

    bool operator==(const LevelReport&) const = default;
};

std::string Describe(const LevelReport& report);

/// Plays from wherever the game stands until `levels` more are won and the last one's panel has been left, trying
/// lost ones again. Returns every attempt, and hands each to `onAttempt` as it ends.
std::vector<LevelReport> PlayCampaign(Player& player, int levels,
                                      const std::function<void(const LevelReport&)>& onAttempt = nullptr);

} // namespace bw
