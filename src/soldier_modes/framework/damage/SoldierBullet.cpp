/*
 * Resets a bullet's trail at the start and, on landing, frees its impact effect before hiding the
 * bullet.
 */
#include "soldier_modes/framework/damage/SoldierBullet.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace bw {

void SoldierBullet::OnStart() {
    if (_trailRenderer) {
        _trailRenderer->Clear();
        _trailRenderer->SetEnabled(true);
    }
}

void SoldierBullet::DeactivateWithImpact() {
    if (_impactParticle) {
        // Detached first, since a child of an inactive object would be hidden along with it.
        _impactParticle->transform.SetParent(nullptr);
        _impactParticle->Play();
    }
    DeactivateOnly();
}

void SoldierBullet::DeactivateWithImpact(Vec3 targetPos, Vec3 normal) {
    DeactivateWithImpact();
    if (_impactParticle) {
        _impactParticle->transform.SetPosition(targetPos);
        _impactParticle->transform.SetRotation(LookRotation(normal));
    }
}

} // namespace bw
