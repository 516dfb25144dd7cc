#include "engine/platform/Window.h"

#include "engine/Errors.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace bw {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

constexpr Vec2Int SmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float UsableScreenShare = 0.93F;

[[noreturn]] void Fail(const std::string& what) {
    throw StartupError(what + " (" + SDL_GetError() + ")");
}

Vec2Int FittedToScreen(Vec2Int size) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return size;
    }
    const Vec2 room = Vec2(screen.w, static_cast<float>(screen.h) * UsableScreenShare) / Vec2(size);
    return Vec2(size) * std::min({1.0F, room.x, room.y});
}

constexpr const char* NoDisplay = "there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";

/// With no display, SDL falls back by itself to a driver that shows nothing.
bool IsUnaskedBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

Window::Window(const std::string& title, Vec2Int size, Mode mode) {
    PrepareHeapForDrawing();
    try {
        Open(title, size, mode);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, Vec2Int size, Mode mode) {
    const bool isOnScreen = mode == Mode::OnScreen;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // SDL_HINT_OPENGL_ES_DRIVER is left unset: on X11 the ES context then comes through GLX where it offers one, and
    // SDL falls back to EGL where not. Without a GPU, GLX hands each frame to the display through shared memory, and
    // EGL sends it down the display's socket, which cost a fifth of the frame rate.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger is reported as the mouse, which makes the two one pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (!isOnScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Probing the drivers with no display named has their libraries print complaints of their own.
    if (isOnScreen && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw StartupError(NoDisplay);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }
    if (isOnScreen && IsUnaskedBlindDriver()) {
        throw StartupError(NoDisplay);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Vec2Int fitted = isOnScreen ? FittedToScreen(size) : size;
    const Uint32 flags = isOnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x, fitted.y,
                               SDL_WINDOW_OPENGL | flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        Fail("this machine offers no OpenGL ES 3.0");
    }
    SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(isOnScreen ? 1 : 0);
}

void Window::Close() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run() {
    // A display that does not say is taken to keep up with the game.
    if (SDL_DisplayMode mode;
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0 && mode.refresh_rate > 0) {
        Screen::SetRefreshRate(mode.refresh_rate);
    }
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!_isClosing) {
        SDL_Event event;
        if (_isHidden && SDL_WaitEvent(&event)) {
            Handle(event);
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) {
            Handle(event);
        }

        const Clock::time_point now = Clock::now();
        Screen::SetSize(PixelSize());
        World::Current().Step(Duration(now - std::exchange(lastFrame, now)).count());
        Use<Renderer>().Draw();
        SDL_GL_SwapWindow(_window);

        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Screen::TargetFrameRate();
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        _isClosing = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        _isHidden = event.type == SDL_APP_WILLENTERBACKGROUND;
        break;
    case SDL_WINDOWEVENT:
        _isHidden = (SDL_GetWindowFlags(_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto action = event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Action::Press : Pointer::Action::Release;
            Use<Pointer>().Push(action, ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        Use<Pointer>().Push(Pointer::Action::Move, ToPixels(event.motion.x, event.motion.y));
        break;
    default:
        break;
    }
}

Vec2Int Window::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToPixels(int x, int y) const {
    Vec2Int points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    return Vec2(x, points.y - 1 - y) * Vec2(PixelSize()) / Vec2(points);
}

} // namespace bw
