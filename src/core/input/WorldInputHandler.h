#pragma once

#include "engine/scene/Singleton.h"

#include <optional>

namespace bw {

class Camera;

namespace Korvale::Trevane::Input {

/// Turns the finger's drag into a sideways distance in the world, with the camera's own motion taken out. It steers
/// the formation and the level-end weapon; there is one in the level scene, and a loss switches it off.
class WorldInputHandler : public Singleton<WorldInputHandler> {
public:
    /// How far in front of the camera the finger is taken to move, on displays whose rate has no depth of its own.
    float _nearClipPlane = 10;

    /// The drag of this frame, added in full by each of its physics steps; 0 without a finger or a handler.
    static float DeltaX();

    void TerminateInput() { SetInputActive(false); }
    void ActivateInput() { SetInputActive(true); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    void SetInputActive(bool active);

    Ref<Camera> _cam;
    /// Where the finger was in the last frame; empty when no drag was going on.
    std::optional<Vec2> _lastMousePos;
    float _deltaX = 0;
    bool _isActive = true;
};

} // namespace Korvale::Trevane::Input

using Korvale::Trevane::Input::WorldInputHandler;

} // namespace bw
