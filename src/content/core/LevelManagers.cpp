/*
 * Puts the level's managers on one object and gives each pool a child of its own. It links the
 * managers to the camera and sun in `basics`, so both must exist before the call. The links are
 * set straight after each Add, ahead of the managers' own hooks.
 */
#include "content/core/LevelManagers.h"

#include "content/core/SceneBasics.h"
#include "core/environment/CameraManager.h"
#include "core/environment/LightningController.h"
#include "core/environment/WaterController.h"
#include "core/equipment/SingleSoldierInventoryCreator.h"
#include "core/input/WorldInputHandler.h"
#include "core/pools/BulletPool.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/ParticlePool.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace bw {

void BuildLevelManagers(SceneObject& root, const SceneBasics& basics) {
    SceneObject& managers = root.AddChild("LevelManagers");
    auto& cameras = managers.Add<CameraManager>();
    cameras._mainCamera = basics.camera;
    // The raycaster goes on the camera's object, not among the managers; the manager only keeps a
    // link to it.
    cameras._physicsRaycaster = basics.camera.object.Add<PhysicsRaycaster>();
    managers.Add<LightningController>()._light = basics.sun.transform;
    managers.Add<WaterController>();
    managers.Add<WorldInputHandler>();
    // The soldier's characters get a separate parent, which keeps them apart from the pools'
    // objects.
    managers.Add<SingleSoldierInventoryCreator>()._charactersParent = managers.AddChild("Characters").transform;

    managers.AddChild("BulletPool").Add<BulletPool>();
    managers.AddChild("ObjectPool").Add<ObjectPool>();
    managers.AddChild("ParticlePool").Add<ParticlePool>();
}

} // namespace bw
