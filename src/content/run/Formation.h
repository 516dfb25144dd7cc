#pragma once

namespace bw {

class SceneObject;

/// The formation, at the origin and without bullets, and its camera. Also gives the level's pools their templates, so
/// the level's managers must be there.
void BuildFormation(SceneObject& root);

} // namespace bw
