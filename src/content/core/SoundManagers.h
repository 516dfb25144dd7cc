#pragma once

namespace bw {

class SceneObject;

/// Adds a child with the SoundManager and the HapticManager that every scene needs.
void BuildSoundManagers(SceneObject& root);

/// Makes every button of the game click. `root` should outlive the scenes, or a button that leaves one is cut short.
void BuildButtonClicks(SceneObject& root);

} // namespace bw
