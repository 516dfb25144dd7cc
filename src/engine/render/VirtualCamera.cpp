/*
 * Moves a shot after its target, then aims it, and keeps it listed in the RenderScene while
 * enabled.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/RenderScene.h"

namespace bw {
namespace {

/// The share of the distance still left after the damping time.
constexpr float DampingResidue = 0.01F;

} // namespace

void VirtualCamera::Track(float deltaTime) {
    if (follow) {
        const Vec3 wanted = follow->Position() + followOffset;
        Vec3 lag = _hasTracked ? transform.Position() - wanted : Vec3(0);
        for (int axis = 0; axis < 3; ++axis) {
            // Exponents add up over frames, so the lag does not depend on the frame rate: with a
            // damping of 2 seconds, a tenth is left after 1 second and a hundredth after 2.
            lag[axis] *= followDamping[axis] > 0 ? std::pow(DampingResidue, deltaTime / followDamping[axis]) : 0;
        }
        transform.SetPosition(wanted + lag);
    }
    if (lookAt) {
        // Aiming comes after the move, since the direction depends on the new position.
        transform.LookAt(lookAt->Position() + lookAtOffset);
    }
    _hasTracked = true;
}

void VirtualCamera::OnEnable() {
    _hasTracked = false;
    Use<RenderScene>().virtualCameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Use<RenderScene>().virtualCameras, this);
}

} // namespace bw
