#pragma once

#include "playtest/Spread.h"

#include <map>
#include <string>

namespace bw {

class Player;

/// A moment or a stretch of time on three clocks, in milliseconds. Only the first depends on what else the machine
/// does.
struct Timing {
    double wall = 0;
    /// Processor time of the game's own thread.
    double thread = 0;
    /// Processor time of all threads, the software renderer's among them.
    double process = 0;

    static Timing Now();
    Timing operator+(const Timing& more) const {
        return {wall + more.wall, thread + more.thread, process + more.process};
    }
    Timing operator-(const Timing& start) const {
        return {wall - start.wall, thread - start.thread, process - start.process};
    }
};

/// What the frames of one phase took. All but the first count only the frames that were drawn.
struct PhaseCosts {
    /// Processor time.
    Spread simulation;
    /// Wall time, from the start of the simulation to the last pixel.
    Spread wholeFrame;
    Spread drawingThread;
    Spread drawingProcess;
    Spread drawCalls;
    Spread triangles;
};

/// Records every frame of a player's game under the phase it belongs to, and draws them to the last pixel at the
/// quality that a window on this machine has. It takes over the player's two frame hooks, and must not outlive it.
class FrameMeter {
public:
    using Phases = std::map<std::string, PhaseCosts>;

    /// A scene's first frames, which also build its mission and first show it, are added up as one of this phase.
    static constexpr const char* SceneLoad = "scene load";
    static constexpr int FramesOfALoad = 3;

    /// Draws one frame in `drawEvery` and those of a scene load, if the player's game can draw.
    FrameMeter(Player& player, Phases& phases, int drawEvery);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// Frames that take longer than this many milliseconds, of the game's thread or whole (a drawn frame's wall time),
    /// are printed as they happen, with which of the two is over.
    double reportAbove = 1e9;

private:
    void Record();

    Player& _player;
    Phases& _phases;
    int _drawEvery;
    int _frames = 0;
    int _loadCount;
    int _loadFramesLeft = 0;
    Timing _start;
    /// Since the last record.
    Timing _simulation;
    Timing _drawing;
};

} // namespace bw
