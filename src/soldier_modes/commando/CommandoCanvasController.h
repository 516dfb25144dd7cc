#pragma once

#include "engine/scene/Component.h"

namespace bw {

class CommandoModeController;
class ModCoreCanvasController;

/// Base of the commando mission's parts that need its controller, which is on their object or above it.
class CommandoModeObject : public Component {
protected:
    void OnCreate() override;

    Ref<CommandoModeController> commandoModeController;
};

/// Shows the HUD while the commando's mission is played, and feeds it his magazine, reloads and health.
class CommandoCanvasController final : public CommandoModeObject {
public:
    Ref<SceneObject> _panel;
    Ref<ModCoreCanvasController> _coreCanvasController;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};

} // namespace bw
