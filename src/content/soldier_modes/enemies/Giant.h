#pragma once

namespace bw {

class GiantEnemyController;
class SceneObject;

/// What a giant has to make it harder to kill.
struct GiantGear {
    /// Held before the face until it, or the arm, is shot off.
    bool hasShield = false;
    /// Steel on the legs, which then cannot be severed.
    bool hasGreaves = false;
};

/// Makes `root` a giant with a club, 5 tall until the root is scaled, whose parts are `GiantPart`s on
/// `Layers::RagdollPart`. Losing its head or a leg kills it, losing an arm does not, and shots bounce off its
/// breastplate. Its animator has "idle" and "walk".
GiantEnemyController& BuildGiant(SceneObject& root, const GiantGear& gear = {});

} // namespace bw
