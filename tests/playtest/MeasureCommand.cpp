#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneGraph.h"
#include "playtest/Campaign.h"
#include "playtest/Commands.h"
#include "playtest/FrameMeter.h"
#include "playtest/MissionTurns.h"
#include "playtest/Scenario.h"

#include <fstream>
#include <malloc.h>

namespace bw {
namespace {

constexpr int MostDrawCalls = 150;
constexpr int MostTriangles = 200'000;
constexpr int MapsPerSoldier = 3;
constexpr int LevelsBetweenMemoryLines = 10;
constexpr double Mebibyte = 1024.0 * 1024.0;
/// Four seconds' frames.
constexpr int MostFramesToPaintAhead = 240;

void PrintPhase(const std::string& name, const PhaseCosts& costs) {
    const auto& [simulation, frame, thread, process, calls, triangles] = costs;
    fmt::print("{:<23}{:>7} |{:6.2f}{:6.2f}{:6.1f} |{:6.1f}{:6.1f}{:6.1f} |{:6.1f}{:6.1f} |{:5.0f} |{:7.0f}{:7.0f}\n",
               name, simulation.Count(), simulation.Mean(), simulation.Within(0.99), simulation.Worst(), frame.Mean(),
               frame.Within(0.99), frame.Worst(), thread.Mean(), process.Mean(), calls.Worst(), triangles.Mean(),
               triangles.Worst());
}

void PrintPhases(const FrameMeter::Phases& phases) {
    fmt::print("{:<30} |   simulation, ms  |  whole frame, ms  | drawing CPU |calls |   triangles\n", "");
    fmt::print("{:<23} frames |  mean   99% worst |  mean   99% worst |thread   all | most |   mean   most\n", "phase");
    for (const auto& [name, costs] : phases) {
        PrintPhase(name, costs);
    }
}

/// Times depend on the machine, so only the counts are held to their budgets.
void RequireCountsInBudget(const FrameMeter::Phases& phases) {
    for (const auto& [name, costs] : phases) {
        if (costs.drawCalls.Worst() > MostDrawCalls || costs.triangles.Worst() > MostTriangles) {
            throw PlaytestFailure(
                fmt::format("{}: a frame has over {} draw calls or {} triangles", name, MostDrawCalls, MostTriangles));
        }
    }
}

/// A figure of /proc/self/status.
double Megabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != key;) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Draws the frame. If every frame is to be drawn, as in a game, it draws it again until nothing that the scene expects
/// to show is left to paint ahead: an ordinary game painted these ahead on the level's frames before its mission.
void PaintAsAnOrdinaryGameHas(int drawEvery) {
    Renderer& renderer = Use<Renderer>();
    const auto& expected = Use<RenderScene>().ExpectedSprites();
    const int most = drawEvery == 1 ? MostFramesToPaintAhead : 1;
    for (int frame = 0; frame == 0 || (frame < most && !expected.empty()); ++frame) {
        renderer.Draw();
        renderer.Finish();
    }
}

PlayerOptions MeasuredOptions(const PlaytestArguments& arguments) {
    PlayerOptions options = arguments.player;
    options.canDraw = arguments.drawEvery > 0;
    return options;
}

void MeasureCampaign(const PlaytestArguments& arguments, FrameMeter::Phases& phases) {
    const Timing launch = Timing::Now();
    Player player(MeasuredOptions(arguments));
    FrameMeter meter(player, phases, arguments.drawEvery);
    meter.reportAbove = arguments.reportAbove;
    for (int frame = 0; frame < FrameMeter::FramesOfALoad; ++frame) {
        player.Frame();
    }
    // The splash has a budget of its own.
    phases.clear();
    fmt::print("splash after {:.0f} ms\n", (Timing::Now() - launch).wall);

    if (arguments.level > 1) {
        EnterLobby(player, arguments.level);
    }
    PlayCampaign(player, arguments.levels, [&](const LevelReport& report) {
        if (report.isWon && !report.isBonus && report.level % LevelsBetweenMemoryLines == 0) {
            // What the allocator has handed out and not had back, apart from pages it keeps or the driver maps.
            const double heapInUse = static_cast<double>(mallinfo2().uordblks) / Mebibyte;
            fmt::print("after level {}: {:.0f} MB resident, {:.0f} MB of it heap in use, {} objects\n", report.level,
                       Megabytes("VmRSS:"), heapInUse, SceneGraph::Current().ObjectCount());
            std::fflush(stdout);
        }
    });
    fmt::print("at most {:.0f} MB resident\n", Megabytes("VmHWM:"));
    player.End();
}

void MeasureMissions(const PlaytestArguments& arguments, FrameMeter::Phases& phases) {
    PlayerOptions options = MeasuredOptions(arguments);
    options.game.saveDir.clear();
    for (const SoldierType type : AllSoldierTypes) {
        for (int map = 0; map < MapsPerSoldier && (arguments.soldier == "all" || arguments.soldier == ToString(type));
             ++map) {
            Player player(options);
            SoldierModeController& mission = EnterMission(player, type, map);
            // A new game has to paint and upload all that an ordinary one has by this time.
            if (options.canDraw) {
                PaintAsAnOrdinaryGameHas(arguments.drawEvery);
            }
            FrameMeter meter(player, phases, arguments.drawEvery);
            meter.reportAbove = arguments.reportAbove;
            FinishMission(player, mission);
        }
    }
}

} // namespace

void MeasureCommand(const PlaytestArguments& arguments) {
    FrameMeter::Phases phases;
    (arguments.soldier.empty() ? MeasureCampaign : MeasureMissions)(arguments, phases);
    PrintPhases(phases);
    RequireCountsInBudget(phases);
}

} // namespace bw
