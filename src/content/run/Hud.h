#pragma once

namespace bw {

class InGameCanvasController;
class SceneObject;

/// The run's overlay: counters, mission label, settings panel and income popup.
InGameCanvasController& BuildHud(SceneObject& root);

/// The hint that teaches the drag at the start of a level.
void BuildMovementTutorial(SceneObject& root);

} // namespace bw
