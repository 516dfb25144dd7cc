/*
 * Enabled atmospheres line up in the RenderScene's list and the last one holds, so disabling it
 * brings back the one before.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/RenderScene.h"

namespace bw {

Atmosphere* Atmosphere::Current() {
    const std::vector<Atmosphere*>& enabled = Use<RenderScene>().atmospheres;
    return enabled.empty() ? nullptr : enabled.back();
}

void Atmosphere::OnEnable() {
    Use<RenderScene>().atmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Use<RenderScene>().atmospheres, this);
}

} // namespace bw
