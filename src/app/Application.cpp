/*
 * Puts the game together in a fixed order: window, world, screen size, storage, devices,
 * publisher, game data and finally the start-up scene. The later steps build on the earlier ones;
 * the scene, for one, can be loaded only after InstallGame has registered it. The constructor runs
 * no frames itself.
 */
#include "app/Application.h"

#include "content/Game.h"
#include "core/levels/SceneManagement.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Haptics.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Storage.h"

#include <random>

namespace bw {
namespace {

std::unique_ptr<Window> OpenWindow(Vec2Int size, Application::Output output) {
    if (output == Application::Output::None) {
        return nullptr;
    }
    const bool isShown = output == Application::Output::Window;
    return std::make_unique<Window>("Brasswake", size, isShown ? Window::Mode::OnScreen : Window::Mode::OffScreen);
}

} // namespace

// The window is declared before the world, so it is made first and destroyed last. A seed of 0
// counts as given, since the test is for presence, not value.
Application::Application(const GameOptions& options, Output output)
    : _window(OpenWindow(options.size, output)), _world(options.seed ? *options.seed : std::random_device()()) {
    Screen::SetSize(options.size);
    if (!options.saveDir.empty()) {
        OpenStorage(options.saveDir);
    }
    // OpenWindow returns null for Output::None, so such a world gets no renderer.
    if (_window) {
        _world.Provide<Renderer>();
    }
    if (output == Output::Window) {
        OpenAudioDevice();
        OpenHapticDevice();
    }
    LocalPublisher::Provide(
        {.shorterLevels = options.shorterLevels, .sagaMap = options.sagaMap, .areAdsReady = options.areAdsReady});
    InstallGame();
    Use<Scenes>().Load(SceneManagement::StartupIndex);
}

} // namespace bw
