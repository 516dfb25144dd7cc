#pragma once

namespace bw {

class SceneObject;

/// The strip that says the progress cannot be saved, over every screen but the publisher's cards. Build it once,
/// under an object that is kept across scenes.
void BuildSaveProblemBanner(SceneObject& persistentRoot);

} // namespace bw
