/*
 * Registers itself with the pointer router while enabled, and answers for a pixel by casting a ray
 * through it from its camera; with neither an own nor a main camera, nothing is hit.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"

namespace bw {

SceneObject* PhysicsRaycaster::Cast(Vec2 pixel) const {
    const Camera* own = object.Get<Camera>();
    const Camera* camera = own ? own : Camera::Main();
    const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(pixel), {eventMask}) : std::nullopt;
    return hit ? &hit->collider->object : nullptr;
}

void PhysicsRaycaster::OnEnable() {
    Use<PointerRouter>().raycasters.push_back(this);
}

void PhysicsRaycaster::OnDisable() {
    std::erase(Use<PointerRouter>().raycasters, this);
}

} // namespace bw
