#pragma once

namespace bw {

class SceneObject;

/// Scene 3, in which every level is played.
void BuildLevelScene(SceneObject& root);

} // namespace bw
