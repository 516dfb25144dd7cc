#include "core/Layers.h"

#include "engine/physics/Physics.h"

namespace bw::Layers {

void SetUpContacts() {
    // A living enemy is immovable, and would pin down the chunk that it stands on.
    Physics::SetLayerMeets(NonDamageable, ~MaskOf(RagdollPart));
    for (const Layer layer : {Formation, FormationColumn, FormationBullet, Cannonball, LevelEndBullet}) {
        Physics::SetLayerMeets(layer, MaskOf(DefaultLayer));
    }
    Physics::SetLayerMeets(FormationTrigger, MaskOf(Formation));
    for (const Layer layer : {MergeInput, PlacementNode, MergeSocket}) {
        Physics::SetLayerMeets(layer, MaskOf());
    }
    Physics::SetLayerMeets(MissionShot, MaskOf(DefaultLayer, RagdollPart, Glass));
}

} // namespace bw::Layers
