/*
 * Sizes the root rect, draws its element tree as one drawable, and stays listed in UiScene for as
 * long as it is enabled.
 */
#include "engine/ui/WorldCanvas.h"

#include "engine/ui/UiScene.h"
#include "engine/ui/UiTree.h"

namespace bw {

WorldCanvas::WorldCanvas(Vec2 size, float unitSize) : rect(RectTransform::Of(object)) {
    rect.SetSize(size);
    transform.SetLocalScale(unitSize);
}

void WorldCanvas::Draw(DrawList& list) {
    DrawUiTree(object, list);
}

void WorldCanvas::OnEnable() {
    Drawable::OnEnable();
    Use<UiScene>().worldCanvases.push_back(this);
}

void WorldCanvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Use<UiScene>().worldCanvases, this);
}

} // namespace bw
