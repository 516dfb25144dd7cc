#pragma once

namespace bw {

class SceneObject;

/// The screen with a button for each variant, already showing.
void BuildVariantSelector(SceneObject& root);
/// A small readout over every scene. `root` is kept across scenes.
void BuildSceneTimer(SceneObject& root);

} // namespace bw
