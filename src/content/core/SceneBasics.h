#pragma once

namespace bw {

class Atmosphere;
class Camera;
class DirectionalLight;
class SceneObject;

/// The parts of a scene's basics that its own builder may want to adjust.
struct SceneBasics {
    /// With a CameraBrain on its object, so it follows the scene's virtual cameras.
    Camera& camera;
    DirectionalLight& sun;
    Atmosphere& atmosphere;
};

/// What every scene has, and must add first: the save manager, the roster's refresh, scene management, sound and
/// haptics, the no-video toast, the camera and the light.
SceneBasics BuildSceneBasics(SceneObject& root);

/// The lobby's SoldierInventoryManager, which dresses all soldiers when it starts.
void BuildSoldierWardrobe(SceneObject& root);

} // namespace bw
