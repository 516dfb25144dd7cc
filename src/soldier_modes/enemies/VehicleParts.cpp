/*
 * Shared steps for wrecking a vehicle and for turning its tires; the pieces and tires stay the
 * caller's, and empty lists are fine.
 */
#include "soldier_modes/enemies/VehicleParts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"

namespace bw {

void BlowApart(SceneObject& vehicle, const std::vector<Ref<Rigidbody>>& pieces, Vec3 point, float force, float radius,
               float lift) {
    vehicle.Require<Collider>().SetEnabled(false);
    for (const Ref<Rigidbody>& piece : pieces) {
        // Must come before the force, which a kinematic body would ignore.
        piece->SetKinematic(false);
        piece->AddExplosionForce(force, point, radius, lift, ForceMode::Impulse);
    }
}

void SpinTires(const std::vector<Ref<Transform>>& tires, float degreesPerSecond) {
    for (const Ref<Transform>& tire : tires) {
        // One loop lasts one second, so its angle equals the speed.
        SpinForever(*tire, {degreesPerSecond, 0, 0}, 1);
    }
}

void HaltTires(const std::vector<Ref<Transform>>& tires) {
    for (const Ref<Transform>& tire : tires) {
        // Ends every tween on the tire, however many spins were added.
        KillTweens(*tire);
    }
}

} // namespace bw
