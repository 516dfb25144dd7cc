#pragma once

#include "engine/math/Math.h"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace bw {

/// A window with a current OpenGL ES 3.0 context. Open it before the World and keep it until the World has gone.
/// The constructor throws `StartupError` when there is no display or no such context to be had.
class Window {
public:
    enum class Mode {
        OnScreen,  ///< Resizable, and made smaller if the screen is too short for it.
        OffScreen, ///< Needs no display; for screenshots and tests.
    };

    Window(const std::string& title, Vec2Int size, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Runs and draws the current World, which must have a `Renderer`, until the window is closed. The game stands
    /// still while the window is hidden or the application is in the background.
    void Run();

private:
    void Open(const std::string& title, Vec2Int size, Mode mode);
    void Close();
    void Handle(const SDL_Event& event);
    Vec2Int PixelSize() const;
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isHidden = false;
    bool _isClosing = false;
};

} // namespace bw
