#pragma once

namespace bw {

class SceneObject;

/// NavyController's scene: a sight on the open sea, among boats to put it on.
void BuildAimingScene(SceneObject& root);

} // namespace bw
