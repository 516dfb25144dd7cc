#pragma once

namespace bw {

class SceneObject;

/// Adds a child with the SoundManager and the HapticManager that every scene needs.
void BuildSoundManagers(SceneObject& root);

} // namespace bw
