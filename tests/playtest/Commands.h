#pragma once

#include "playtest/Player.h"

/// The subcommands of `playtest`. Each prints its results and throws when the game does not hold up.
namespace bw {

struct PlaytestArguments {
    PlayerOptions player;
    int level = 1;
    int levels = 5;
    std::string soldier;
    int map = 0;
    bool isIdle = false;
    float minutes = 5;
    int rounds = 20;
    std::string stops;
    int drawEvery = 1;
    /// Of the monkey's and the kills' frames: one a second of play, so that the renderer meets every screen and size
    /// they reach. Each costs up to a tenth of a second on the largest screens without a GPU.
    int soakDrawEvery = 60;
    double reportAbove = 1e9;
};

void CampaignCommand(const PlaytestArguments& arguments);
void TourCommand(const PlaytestArguments& arguments);
void MissionCommand(const PlaytestArguments& arguments);
void MeasureCommand(const PlaytestArguments& arguments);
void RunCommand(const PlaytestArguments& arguments);
void MonkeyCommand(const PlaytestArguments& arguments);
void KillCommand(const PlaytestArguments& arguments);
void SpoilCommand(const PlaytestArguments& arguments);

} // namespace bw
