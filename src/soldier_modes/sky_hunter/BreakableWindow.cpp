/*
 * Switches a pane between opaque and breakable, and bursts it into loose shards. `SetInteractable`
 * changes the flag that `TakeDamage` checks together with the behaviour that bullets read from the
 * surface, so the two agree. `OnTriggerEnter` goes round that flag for enemy bullets, and both
 * ways end in `BreakGlass`.
 */
#include "soldier_modes/sky_hunter/BreakableWindow.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/sky_hunter/SkyHunterEnemyBullet.h"
#include "soldier_modes/sky_hunter/SurfaceInformation.h"

namespace bw {
namespace {

constexpr float ClearAlpha = 0.157F;
constexpr float ClearingSeconds = 1;
constexpr float BlastForce = 15;
constexpr float BlastRadius = 10;
constexpr float BlastLift = 5;
/// Long enough to fall from the highest floor.
constexpr float ShardLifetime = 4;

} // namespace

void BreakableWindow::OnCreate() {
    _wholeGlassMeshRenderer->color.a = 1;
    DeactivateInteraction();
}

void BreakableWindow::ActivateInteraction() {
    SetInteractable(true);
    object.SetLayer(_openLayer);
    TweenValue(*_wholeGlassMeshRenderer, _wholeGlassMeshRenderer->color.a, ClearAlpha, ClearingSeconds);
}

void BreakableWindow::DeactivateInteraction() {
    SetInteractable(false);
}

void BreakableWindow::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    // The surface is optional; without one only the flag changes.
    if (auto* surface = object.Get<SurfaceInformation>()) {
        surface->SoldierBulletBehaviour =
            isInteractable ? SoldierBulletBehaviour::Nothing : SoldierBulletBehaviour::UseImpact;
    }
}

void BreakableWindow::TakeDamage(Vec3 forcePoint, Vec3 /*forceDirection*/, float /*baseDamage*/) {
    if (_isInteractable) {
        BreakGlass(forcePoint);
    }
}

void BreakableWindow::OnTriggerEnter(Collider& other) {
    if (other.object.Get<SkyHunterEnemyBullet>()) {
        BreakGlass(other.transform.Position());
    }
}

void BreakableWindow::BreakGlass(Vec3 forcePoint) {
    _wholeGlassMeshRenderer->object.SetActive(false);
    // With its collider off, the pane meets no further bullets.
    object.Require<Collider>().SetEnabled(false);
    // The argument takes in inactive children, which the shards are until now.
    for (Rigidbody* shard : object.GetAllInChildren<Rigidbody>(true)) {
        // Out of the pane's hierarchy, a shard moves freely and needs its own timed removal below.
        shard->transform.SetParent(nullptr);
        shard->object.SetActive(true);
        // This must precede the blast, because a kinematic body ignores forces.
        shard->SetKinematic(false);
        shard->AddExplosionForce(BlastForce, forcePoint, BlastRadius, BlastLift, ForceMode::Impulse);
        Destroy(shard->object, ShardLifetime);
    }
}

} // namespace bw
