#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace bw {

/// The sun, shining along its transform's forward axis (`DefaultSunEuler` is a good start). The one enabled last
/// lights the scene; a scene without any is lit by the defaults.
class DirectionalLight : public Component, public Lighting {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bw
