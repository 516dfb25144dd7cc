/*
 * Times each frame of a player's game between two hooks and files the cost under the phase the
 * game is in. The hook before the frame notes the clocks; the one after it adds up the simulation,
 * draws if the frame is due and records both. The frames of a scene load are summed first and
 * recorded as a single entry.
 */
#include "playtest/FrameMeter.h"

#include "core/flow/GameManager.h"
#include "core/levels/SceneManagement.h"
#include "core/save/SaveManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "merge/board/MergeController.h"
#include "playtest/Player.h"
#include "run/formation/SnakeController.h"

#include <ctime>

namespace bw {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500,000,000 ns give 2500.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::string CurrentPhase() {
    const GameManager* game = GameManager::Instance();
    if (!game) {
        return Use<Scenes>().CurrentIndex() == SceneManagement::StartupIndex ? "splash" : "lobby";
    }
    if (game->gameState == GameState::LevelEnd) {
        return "level end";
    }
    // Whatever is neither the level end nor the run counts as a mission, named after the first
    // selected soldier if there is one.
    if (game->gameState != GameState::Runner) {
        const std::vector<SoldierType> soldiers = SaveManager::Instance()->LoadSelectedSoldiers();
        return !soldiers.empty() ? fmt::format("mission {}", ToString(soldiers.front())) : "mission";
    }
    const SnakeController* snake = SnakeController::Instance();
    // While a merge board exists, the run begins only once the formation can move; a missing
    // formation counts as one that cannot.
    return MergeController::Instance() && !(snake && snake->CanMove()) ? "table" : "run";
}

} // namespace

Timing Timing::Now() {
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID),
            Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

FrameMeter::FrameMeter(Player& player, Phases& phases, int drawEvery)
    : _player(player), _phases(phases), _drawEvery(drawEvery), _loadCount(Use<Scenes>().LoadCount()) {
    // Both hooks capture this object, so the destructor has to clear them before the player plays
    // on.
    player.beforeFrame = [this] { _start = Timing::Now(); };
    player.afterFrame = [this] { Record(); };
}

FrameMeter::~FrameMeter() {
    _player.beforeFrame = nullptr;
    _player.afterFrame = nullptr;
}

void FrameMeter::Record() {
    const Timing stepped = Timing::Now();
    _simulation = _simulation + (stepped - _start);
    // A load that comes during another starts the countdown afresh.
    if (const int loadCount = Use<Scenes>().LoadCount(); std::exchange(_loadCount, loadCount) != loadCount) {
        _loadFramesLeft = FramesOfALoad;
    }
    const bool isLoading = _loadFramesLeft > 0;
    auto* renderer = World::Current().Find<Renderer>();
    // The order matters: a drawEvery of 0 stops before the division, and load frames are drawn
    // without advancing the counter. At 60, the 60th and 120th ordinary frames are drawn.
    const bool isDrawn = renderer && _drawEvery > 0 && (isLoading || ++_frames % _drawEvery == 0);
    if (isDrawn) {
        renderer->Draw();
        renderer->Finish();
        _drawing = _drawing + (Timing::Now() - stepped);
    }
    // With three frames to a load, the count goes 2, 1, 0: the first two return with their time
    // still held, and the third records the sum.
    if (isLoading && --_loadFramesLeft > 0) {
        return;
    }

    const Timing simulation = std::exchange(_simulation, {});
    const Timing drawing = std::exchange(_drawing, {});
    const std::string phase = isLoading ? SceneLoad : CurrentPhase();
    PhaseCosts& costs = _phases[phase];
    costs.simulation.Add(simulation.thread);
    if (isDrawn) {
        costs.wholeFrame.Add(simulation.wall + drawing.wall);
        costs.drawingThread.Add(drawing.thread);
        costs.drawingProcess.Add(drawing.process);
        costs.drawCalls.Add(renderer->Stats().drawCalls);
        costs.triangles.Add(renderer->Stats().triangles);
    }
    // A frame of an undrawn game has no whole time worth the name.
    const double thread = simulation.thread + drawing.thread;
    const double whole = isDrawn ? simulation.wall + drawing.wall : 0;
    if (thread > reportAbove || whole > reportAbove) {
        fmt::print("{:8.2f} s  {:<24} simulation {:5.1f} ms  drawing {:5.1f} ms  whole {:5.1f} ms  over: {}\n",
                   _player.Seconds(), phase, simulation.thread, drawing.thread, whole,
                   thread > reportAbove ? (whole > reportAbove ? "thread, whole" : "thread") : "whole");
    }
}

} // namespace bw
