/*
 * While enabled, keeps its stage listed in the UI scene's `offWorld`; when painted, adds that
 * stage to the painter's list, cut to the current clip box if there is one.
 */
#include "engine/ui/ModelView.h"

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiScene.h"

namespace bw {

ModelView::ModelView(float unitSize, float pitch) : stage(object.AddChild("Stage", {}, {pitch, 180, 0}).transform) {
    stage.SetLocalScale(unitSize);
}

void ModelView::Draw(const UiPainter& painter) {
    painter.list->AddModel(stage, Mat4(1), painter.clip ? std::optional(painter.clip->screenBox) : std::nullopt);
}

void ModelView::OnEnable() {
    Use<UiScene>().offWorld.push_back(&stage);
}

void ModelView::OnDisable() {
    std::erase(Use<UiScene>().offWorld, &stage);
}

} // namespace bw
