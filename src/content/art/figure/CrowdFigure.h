#pragma once

namespace bw {

class SceneObject;

/// Makes `root` a red runner for crowds: 5 tall like any figure (scale the root to taste), running on the spot toward
/// +z, each out of step with the last. It is one small mesh without joints, swapped among a few shared poses, so a
/// whole crowd costs a handful of draw calls.
void BuildCrowdFigure(SceneObject& root);

} // namespace bw
