#pragma once

namespace bw {

class SceneObject;

/// Adds the workbench behind the track's start, with its board, conveyor, screen, offers and camera. The scene must
/// have its managers, a formation and a MergeSaveSystem, and `parent` must stand at the origin.
void BuildMergeTable(SceneObject& parent);

} // namespace bw
