#pragma once

#include "content/art/scenery/Scenery.h"

namespace bw {

class LevelEndController;

/// Adds everything from a finish line at `z` on: the track and its islands, the gun, the screen and, once the scene
/// starts, the layout that is due.
LevelEndController& BuildLevelEnd(SceneObject& level, float z, SceneryTheme theme);

} // namespace bw
