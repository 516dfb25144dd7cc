#pragma once

namespace bw {

class SceneObject;

/// Scene 1, the lobby of variant 0.
void BuildLobbyScene(SceneObject& root);
/// Scene 2, the lobby of variants 1 and 2.
void BuildShortLevelLobbyScene(SceneObject& root);

} // namespace bw
