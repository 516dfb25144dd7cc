#pragma once

namespace bw {

class LevelIndicatorSelector;
class RectTransform;
class SceneObject;

/// Builds the look that shows the coming level's table or run behind the stand, switched off, and hands it to the
/// selector. Its models and camera go under `world`, its picture under `page`.
void BuildLevelPreview(LevelIndicatorSelector& selector, SceneObject& world, RectTransform& page);

} // namespace bw
