#pragma once

#include "engine/scene/Template.h"

namespace bw {

/// Scene 3, in which every level is played.
void BuildLevelScene(SceneObject& root);

/// The same scene with `content` in place of the level that is due.
void BuildLevelSceneAround(SceneObject& root, const Template<>& content);

} // namespace bw
