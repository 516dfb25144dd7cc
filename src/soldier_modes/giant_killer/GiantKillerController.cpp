/*
 * Resolves a shot as a single raycast that leaves an impact effect and detaches the giant's part
 * it hits.
 */
#include "soldier_modes/giant_killer/GiantKillerController.h"

#include "core/sound/SoundManager.h"
#include "engine/physics/Physics.h"
#include "soldier_modes/giant_killer/GiantPart.h"

namespace bw {

void GiantKillerController::FireShot(const Ray& aim) {
    if (const auto hit = Physics::Raycast({aim.At(1), aim.direction}, {_damageableLayer})) {
        Instantiate(_impactParticle, hit->point, LookRotation(hit->normal));
        if (auto* part = hit->HitObject().Get<GiantPart>()) {
            part->Detach();
        }
    }
    // Outside the branch, so a miss is heard too.
    SoundManager::Instance()->PlayGunFireSound();
}

} // namespace bw
