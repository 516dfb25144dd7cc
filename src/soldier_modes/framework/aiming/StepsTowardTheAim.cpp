/*
 * Finds, once at the start, the step that LateUpdate scales; without the flag, a mission or its
 * camera, `toTheAim` keeps its set value.
 */
#include "soldier_modes/framework/aiming/StepsTowardTheAim.h"

#include "engine/render/VirtualCamera.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {

Vec3 StepsTowardTheAim::ToTheAimLine(const Transform& shot, Vec3 point) {
    // In the shot's space, x is the sideways distance: a point at 3 steps by -3.
    const Vec3 seen = glm::inverse(shot.Rotation()) * (point - shot.Position());
    return shot.Rotation() * Vec3(-seen.x, 0, 0);
}

void StepsTowardTheAim::OnStart() {
    const auto* mission = findsItsStep ? object.GetInParent<SoldierModeController>() : nullptr;
    if (!mission || !mission->ModeCam) {
        return;
    }
    const Vec3 step = ToTheAimLine(mission->ModeCam->transform, transform.TransformPoint(standsAt));
    toTheAim = transform.Parent() ? transform.Parent()->InverseTransformDirection(step) : step;
}

} // namespace bw
