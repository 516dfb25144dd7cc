#pragma once

namespace bw {

class MergeController;
class SceneObject;

/// Builds the table's buttons, reward flights and tutorial under `parent`, and gives the board its `_mergeUI` and its
/// MergeInventory. `parent` must not be under the board, which a save shows again after the run.
void BuildMergeScreen(SceneObject& parent, MergeController& board);

} // namespace bw
