#pragma once

#include "app/GameOptions.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

#include <memory>

namespace bw {

/// The whole game, put together and about to load its start-up scene. The player's game, the developer program,
/// the scripted player and the tests all boot through here. The constructor throws `StartupError`.
class Application {
public:
    enum class Output {
        None,      ///< Nothing is drawn or heard; the owner steps the world.
        OffScreen, ///< The same, but frames can be drawn and captured.
        Window,    ///< A real window, with sound and haptics.
    };

    Application(const GameOptions& options, Output output);

    World& GetWorld() { return _world; }
    /// Plays in the window until it is closed.
    void Run() { _window->Run(); }

private:
    std::unique_ptr<Window> _window;
    World _world;
};

} // namespace bw
