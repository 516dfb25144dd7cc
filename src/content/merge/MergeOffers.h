#pragma once

namespace bw {

class MergeBulletMonitorView;
class MergeController;
class SceneObject;

/// Builds the table's five offers for a board that has its screen; those that outlast the board go under `parent`.
void BuildMergeOffers(SceneObject& parent, MergeController& board, MergeBulletMonitorView& counters);

} // namespace bw
