#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

class Camera;
class VirtualCamera;

/// Holds the level's main camera, and the switches between its shots that more than one feature cares about.
class CameraManager : public Singleton<CameraManager> {
public:
    /// Its object also carries the CameraBrain.
    Ref<Camera> _mainCamera;
    /// Lets taps reach objects in the world.
    Ref<Component> _physicsRaycaster;
    /// The run's builder supplies this one.
    Ref<VirtualCamera> _runnerCamera;
    /// The merge table supplies this one, in a level that has a table.
    Ref<VirtualCamera> _mergeCamera;

    const Ref<Camera>& MainCamera() const { return _mainCamera; }
    /// Where a UI element must stand to cover that point of the world.
    Vec3 OnScreen(Vec3 world) const;

    /// How long the switches between virtual cameras take from now on; 0 cuts.
    void ChangeBlendingDuration(float time);
    /// Does nothing in a level without a merge table.
    void BlendCameraMergeToRunner();
    void DisablePhysicsRaycaster();
    void DisableRunnerCam();
    /// Pushes the fog back over a second, so that the whole level end can be seen.
    void SetLevelEndFog();

private:
    Routine PushFogBack();
};

} // namespace bw
