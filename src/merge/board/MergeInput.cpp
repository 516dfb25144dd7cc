/*
 * Casts rays from the pointer through the main camera and turns a hit into a carrying position or
 * a slot. While the pointer is down, each update refreshes the stored position; the slot lookup
 * casts anew against its own layer.
 */
#include "merge/board/MergeInput.h"

#include "core/environment/CameraManager.h"
#include "core/flow/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Pointer.h"
#include "engine/render/Camera.h"
#include "merge/board/MergeSocket.h"

namespace bw {
namespace {

std::optional<RaycastHit> CastFromFinger(LayerMask layers) {
    const Camera& camera = *CameraManager::Instance()->MainCamera();
    return Physics::Raycast(camera.ScreenPointToRay(Use<Pointer>().Position()), {layers});
}

} // namespace

void MergeInput::OnEnable() {
    Listen(GameManager::OnRunnerStart, &MergeInput::DisableInput);
}

void MergeInput::Update() {
    if (Use<Pointer>().IsDown()) {
        FollowFinger();
    }
}

void MergeInput::FollowFinger() {
    if (const auto hit = CastFromFinger(_inputLayer)) {
        // The height is fixed, so x and z alone follow the hit: with a z offset of 2, a hit at z 5
        // gives z 7.
        _worldPos = {hit->point.x, _buttonOffsetY, hit->point.z + _buttonOffsetZ};
    }
}

MergeSocket* MergeInput::HasMergeSocketOnCursor() const {
    const auto hit = CastFromFinger(_mergeSocket);
    return hit ? hit->collider->object.Get<MergeSocket>() : nullptr;
}

} // namespace bw
