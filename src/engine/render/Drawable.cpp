/*
 * Lists a drawable with the render scene while enabled, sorted by its transform's position unless
 * overridden.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderScene.h"

namespace bw {

Vec3 Drawable::SortPosition() const {
    return transform.Position();
}

void Drawable::OnEnable() {
    Use<RenderScene>().Add(*this);
}

void Drawable::OnDisable() {
    Use<RenderScene>().Remove(*this);
}

} // namespace bw
