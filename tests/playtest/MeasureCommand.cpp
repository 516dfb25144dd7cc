#include "engine/render/Renderer.h"
#include "engine/scene/SceneGraph.h"
#include "playtest/Campaign.h"
#include "playtest/Commands.h"
#include "playtest/FrameMeter.h"
#include "playtest/MissionTurns.h"
#include "playtest/Scenario.h"

#include <fstream>

namespace bw {
namespace {

constexpr int MostDrawCalls = 150;
constexpr int MostTriangles = 200'000;
constexpr int MapsPerSoldier = 3;
constexpr int LevelsBetweenMemoryLines = 10;

/// The figures of some frames, in rising order.
class Spread {
public:
    void Add(double value) { _values.insert(value); }
    double Mean() const {
        return std::accumulate(_values.begin(), _values.end(), 0.0) /
               std::max(static_cast<double>(_values.size()), 1.0);
    }
    /// The figure that this share of the frames does not exceed.
    double Within(double share) const {
        const auto last = static_cast<double>(_values.size()) - 1;
        return _values.empty() ? 0 : *std::next(_values.begin(), std::lround(last * share));
    }
    double Worst() const { return Within(1); }

private:
    std::multiset<double> _values;
};

void PrintPhase(const std::string& name, const std::deque<FrameCost>& frames) {
    Spread simulation, frame, thread, process, calls, triangles;
    for (const FrameCost& cost : frames) {
        simulation.Add(cost.simulation.thread);
        if (cost.drawCalls > 0) {
            frame.Add(cost.simulation.wall + cost.drawing.wall);
            thread.Add(cost.drawing.thread);
            process.Add(cost.drawing.process);
            calls.Add(cost.drawCalls);
            triangles.Add(cost.triangles);
        }
    }
    fmt::print("{:<23}{:>7} |{:6.2f}{:6.2f}{:6.1f} |{:6.1f}{:6.1f}{:6.1f} |{:6.1f}{:6.1f} |{:5.0f} |{:7.0f}{:7.0f}\n",
               name, frames.size(), simulation.Mean(), simulation.Within(0.99), simulation.Worst(), frame.Mean(),
               frame.Within(0.99), frame.Worst(), thread.Mean(), process.Mean(), calls.Worst(), triangles.Mean(),
               triangles.Worst());
}

void PrintPhases(const FrameMeter::Phases& phases) {
    fmt::print("{:<30} |   simulation, ms  |  whole frame, ms  | drawing CPU |calls |   triangles\n", "");
    fmt::print("{:<23} frames |  mean   99% worst |  mean   99% worst |thread   all | most |   mean   most\n", "phase");
    for (const auto& [name, frames] : phases) {
        PrintPhase(name, frames);
    }
}

/// Times depend on the machine, so only the counts are held to their budgets.
void RequireCountsInBudget(const FrameMeter::Phases& phases) {
    for (const auto& [name, frames] : phases) {
        for (const FrameCost& cost : frames) {
            if (cost.drawCalls > MostDrawCalls || cost.triangles > MostTriangles) {
                throw PlaytestFailure(
                    fmt::format("a frame ({}) has {} draw calls and {} triangles; the most is {} and {}", name,
                                cost.drawCalls, cost.triangles, MostDrawCalls, MostTriangles));
            }
        }
    }
}

/// A figure of /proc/self/status, without what the measurements themselves take up.
double Megabytes(const std::string& key, const FrameMeter::Phases& phases) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != key;) {
    }
    status >> kilobytes;
    for (const auto& [name, frames] : phases) {
        kilobytes -= static_cast<double>(frames.size() * sizeof(FrameCost)) / 1024;
    }
    return kilobytes / 1024;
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
    player.Frame();
    fmt::print("splash after {:.0f} ms\n", (Timing::Now() - launch).wall);

    if (arguments.level > 1) {
        EnterLobby(player, arguments.level);
    }
    PlayCampaign(player, arguments.levels, [&](const LevelReport& report) {
        if (report.isWon && !report.isBonus && report.level % LevelsBetweenMemoryLines == 0) {
            fmt::print("after level {}: {:.0f} MB resident, {} objects\n", report.level, Megabytes("VmRSS:", phases),
                       SceneGraph::Current().ObjectCount());
            std::fflush(stdout);
        }
    });
    fmt::print("at most {:.0f} MB resident\n", Megabytes("VmHWM:", phases));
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
                Use<Renderer>().Draw();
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
