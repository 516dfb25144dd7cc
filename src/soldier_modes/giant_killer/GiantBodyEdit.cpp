/*
 * Prepares a giant's body in three passes, the later two working on lists filled by the one
 * before.
 */
#include "soldier_modes/giant_killer/GiantBodyEdit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "soldier_modes/framework/AllUnder.h"
#include "soldier_modes/giant_killer/GiantPart.h"

namespace bw {

void GiantBodyEdit::GetReferences() {
    rbs = AllUnder<Rigidbody>(object);
    colliders = AllUnder<Collider>(object);
}

void GiantBodyEdit::AddParts() {
    for (const Ref<Collider>& collider : colliders) {
        collider->object.Add<GiantPart>();
    }
    // Gathered from the hierarchy and not from the loop, so parts that were already there are
    // included.
    giantParts = AllUnder<GiantPart>(object);
}

void GiantBodyEdit::SetParts() {
    for (const Ref<GiantPart>& part : giantParts) {
        part->hitMaterial = hitMaterial;
        part->enemyHealth = enemyHealth;
    }
}

} // namespace bw
