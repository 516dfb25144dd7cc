#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// While enabled, sends the touches that no UI takes to the nearest collider under the pointer, as seen by the camera
/// on this object or else by the main camera.
class PhysicsRaycaster final : public Component {
public:
    /// The layers whose colliders, triggers included, can be touched.
    LayerMask eventMask = AllLayers;

    /// The object of the nearest collider at that pixel, or null.
    SceneObject* Cast(Vec2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bw
