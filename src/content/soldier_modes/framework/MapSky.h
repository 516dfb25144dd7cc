#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace bw {

class Atmosphere;

/// A map's sky and fog, which take over from the level's gradually as the camera comes near.
class MapSky final : public Component {
public:
    explicit MapSky(const Sky& sky) : _own(sky) {}

private:
    void OnCreate() override;
    void LateUpdate() override;

    Sky _own;
    Sky _level;
    Ref<Atmosphere> _shown;
};

} // namespace bw
