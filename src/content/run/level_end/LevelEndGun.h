#pragma once

namespace bw {

class LevelEndController;
class SceneObject;

/// Adds the gun on its carriage, with its camera, year label, bullets, extra guns and cannon, and wires the controller
/// to them.
SceneObject& AddLevelEndGun(SceneObject& parent, LevelEndController& controller);

} // namespace bw
