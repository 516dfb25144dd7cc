#pragma once

#include "core/levels/SceneManagement.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace bw {

/// Goes straight on to the lobby. It is for a start-up scene without a splash, which it would cut short.
class LoadingSceneHandler : public Component {
private:
    void OnCreate() override { Screen::SetTargetFrameRate(Screen::MaxFrameRate); }
    void OnStart() override { Use<Scenes>().Load(SceneManagement::MainMenuIndex); }
};

} // namespace bw
