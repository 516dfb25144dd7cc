#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace bw {

/// A scene's sky and fog. The one enabled last holds, so a map can bring its own; a scene without any has the defaults.
///
///     if (Atmosphere* air = Atmosphere::Current()) air->fogEnd += 500;
class Atmosphere : public Component, public Sky {
public:
    /// The one that holds, or null.
    static Atmosphere* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace bw
