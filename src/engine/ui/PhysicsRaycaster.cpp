#include "engine/ui/PhysicsRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"

namespace bw {

SceneObject* PhysicsRaycaster::Cast(Vec2 /*pixel*/) const {
    return nullptr;
}

void PhysicsRaycaster::OnEnable() {
    Use<PointerRouter>().raycasters.push_back(this);
}

void PhysicsRaycaster::OnDisable() {
    std::erase(Use<PointerRouter>().raycasters, this);
}

} // namespace bw
