#pragma once

namespace bw {

class LevelEndCanvasController;
class SceneObject;

/// Adds the LevelEndCanvasController to the controller's object, with the year strip, the video buttons and the gift
/// notice.
LevelEndCanvasController& AddLevelEndScreen(SceneObject& root);

} // namespace bw
