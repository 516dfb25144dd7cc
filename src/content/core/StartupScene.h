#pragma once

namespace bw {

class SceneObject;

/// Scene 0, loaded once: the splash, and the managers that outlive it.
void BuildStartupScene(SceneObject& root);

/// The scene without its splash, for another way of starting the game. It leaves the variant unsettled.
void BuildStartupManagers(SceneObject& root);

} // namespace bw
