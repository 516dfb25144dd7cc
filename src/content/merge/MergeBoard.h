#pragma once

namespace bw {

class MergeController;
class SceneObject;

/// Makes `root` the board: the grid with its locked areas, the slots with the extra one last, and the blocks'
/// templates.
MergeController& BuildMergeBoard(SceneObject& root);

} // namespace bw
