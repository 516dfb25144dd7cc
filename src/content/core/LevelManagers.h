#pragma once

namespace bw {

class SceneObject;
struct SceneBasics;

/// The level scene's own managers: camera, light, water, drag input, the mission's soldier and three empty pools.
/// The builders that follow complete them, since a singleton can be found before its hooks have run:
///
///     CameraManager::Instance()->_runnerCamera = runnerCamera;
///     BulletPool::Instance()->pool = {.ObjectPrefap = BuildBullet, .PoolSize = 1400};
void BuildLevelManagers(SceneObject& root, const SceneBasics& basics);

} // namespace bw
