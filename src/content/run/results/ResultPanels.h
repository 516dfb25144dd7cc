#pragma once

namespace bw {

class SceneObject;

/// Adds the panels of a won and of a lost level, both hidden. Build them ahead of the GameManager.
void BuildResultPanels(SceneObject& root);

} // namespace bw
