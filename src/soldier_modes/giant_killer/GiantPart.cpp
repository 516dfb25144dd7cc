/*
 * Severs pieces of a giant's body as loose physics objects. `Detach` applies the rules of a direct
 * hit, then hands this part and its direct connections to `SingleDetach`, which swaps the shown
 * mesh for a baked copy with a body of its own. The shown object's active flag is the record of
 * whether a part is still on.
 */
#include "soldier_modes/giant_killer/GiantPart.h"

#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"

namespace bw {
namespace {

/// Speeds for each unit of the giant's scale. Without a toss, a piece would drop in place or stay balanced.
constexpr float TossUp = 2.2F;
constexpr float TossOut = 1.6F;
constexpr float TumbleDegreesPerSecond = 200;

void Toss(Rigidbody& piece, const Transform& giant) {
    const bool isOnRight = giant.InverseTransformPoint(piece.transform.Position()).x > 0;
    const float side = isOnRight ? 1 : -1;
    // The throw grows with the giant's height scale and the spin does not: at scale 2 a piece
    // leaves at 4.4 up and 3.2 sideways, still turning at 200 degrees per second.
    piece.SetVelocity((Axis::Up * TossUp + giant.Right() * side * TossOut) * giant.WorldScale().y);
    piece.SetAngularVelocity(giant.Forward() * side * TumbleDegreesPerSecond);
}

} // namespace

void GiantPart::Detach() {
    if (deactive || enemyHealth->IsDead()) {
        return;
    }
    SingleDetach();
    for (const Ref<GiantPart>& part : connectedParts) {
        part->SingleDetach();
    }
    if (dieOnShot) {
        enemyHealth->Execute();
    }
}

void GiantPart::SingleDetach() {
    SceneObject& shown = skinnedMeshRenderer->object;
    // A part reached twice, by its own hit and as another's connection, yields one piece.
    if (!shown.ActiveSelf()) {
        return;
    }
    object.Require<Collider>().SetEnabled(false);
    const auto buildPiece = [&](SceneObject& piece) -> Rigidbody& {
        piece.name = "BodyPartMesh";
        piece.SetLayer(Layers::NonDamageable);
        piece.transform.SetLocalScale(shown.transform.WorldScale());
        piece.Add<MeshCollider>(*piece.Add<MeshRenderer>(BakeMesh(shown.transform), hitMaterial).mesh);
        return piece.Add<Rigidbody>();
    };
    const Transform& giant = enemyHealth->transform;
    Toss(Instantiate(buildPiece, shown.transform.Position(), shown.transform.Rotation(), giant.Parent()), giant);
    shown.SetActive(false);
}

} // namespace bw
