/*
 * Keeps the render scene's list of lights in the order they were enabled.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/RenderScene.h"

namespace bw {

void DirectionalLight::OnEnable() {
    Use<RenderScene>().lights.push_back(this);
}

void DirectionalLight::OnDisable() {
    std::erase(Use<RenderScene>().lights, this);
}

} // namespace bw
