#pragma once

#include "content/run/level_end/LevelEndLayout.h"

namespace bw {

class SceneObject;

/// Adds the pair's gates, each of which takes the other away when the gun drives through it.
void AddGatePair(SceneObject& parent, const LevelEndLayout::GatePair& pair);

} // namespace bw
