/*
 * Runs the UI's share of a frame: hit tests, layout, drawing and the layers of the objects in
 * `offWorld`. The input phase restores the layers that the last layout phase changed, and the
 * layout phase fits the canvases, settles the layouts and then hides those objects again. Drawing
 * is called by the render scene's overlay event. Hit tests walk the sorted canvases backwards, so
 * the one drawn last is asked first, and any hit there wins over the world canvases.
 */
#include "engine/ui/UiScene.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/WorldCanvas.h"

#include <ranges>

namespace bw {
namespace {

/// A change can travel up and down this many nested layouts in one frame.
constexpr int MaxLayoutPasses = 6;

} // namespace

UiScene::UiScene() {
    Use<RenderScene>().OnDrawOverlay.Subscribe(this, &UiScene::Draw);
    Use<PointerRouter>();
}

SceneObject* UiScene::HitTest(Vec2 pixel) {
    for (const Canvas* canvas : SortCanvases() | std::views::reverse) {
        if (SceneObject* hit = HitUiTree(canvas->object, {Vec3(pixel, 0), Axis::Forward})) {
            return hit;
        }
    }
    const Camera* camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const Ray ray = camera->ScreenPointToRay(pixel);
    SceneObject* nearest = nullptr;
    const auto depth = [&ray](const SceneObject* hit) {
        // The distance along the ray to the hit object's position, not to the exact point that was
        // hit.
        return glm::dot(hit->transform.Position() - ray.origin, ray.direction);
    };
    for (const WorldCanvas* canvas : worldCanvases) {
        SceneObject* hit = canvas->receivesPointer ? HitUiTree(canvas->object, ray) : nullptr;
        // Objects at or behind the ray's origin do not count, and of two at the same depth the
        // first stays.
        if (hit && depth(hit) > 0 && (!nearest || depth(hit) < depth(nearest))) {
            nearest = hit;
        }
    }
    return nearest;
}

void UiScene::Draw(DrawList& list) {
    for (const Canvas* canvas : SortCanvases()) {
        DrawUiTree(canvas->object, list);
    }
}

void UiScene::Tick(Phase phase) {
    if (phase == Phase::Input) {
        RestoreLayers();
    } else if (phase == Phase::Layout) {
        for (Canvas* canvas : canvases) {
            canvas->FitToScreen();
        }
        SettleLayouts();
        for (Transform* root : offWorld) {
            HideFromCameras(root->object);
        }
    }
}

void UiScene::SettleLayouts() {
    bool isChanging = true;
    for (int pass = 0; isChanging && pass < MaxLayoutPasses; ++pass) {
        isChanging = false;
        for (Layout* layout : layouts) {
            // `|=` does not short-circuit, so each layout gets its turn in a pass even after
            // another has changed. A pass without a change ends the loop early.
            isChanging |= layout->RebuildIfChanged();
        }
    }
}

// The layers are changed only from the end of one frame to the start of the next, so a model that goes back into the
// world, and anything added to it meanwhile, has its own.
void UiScene::HideFromCameras(SceneObject& object) {
    // An object already on the overlay layer is not recorded, so `RestoreLayers` leaves it there.
    if (object.GetLayer() != OverlayLayer) {
        _ownLayers.emplace_back(object, object.GetLayer());
        object.SetLayer(OverlayLayer);
    }
    for (const Transform* child : object.transform.Children()) {
        if (child->object.ActiveSelf()) {
            HideFromCameras(child->object);
        }
    }
}

void UiScene::RestoreLayers() {
    for (const auto& [object, layer] : _ownLayers) {
        if (object) {
            object->SetLayer(layer);
        }
    }
    _ownLayers.clear();
}

// The result refers to `_sorted`, which the next call clears and fills again, so it must not be
// kept.
const std::vector<Canvas*>& UiScene::SortCanvases() {
    const auto isHiddenFromAbove = [](const Canvas& canvas) {
        for (const SceneObject* above = canvas.object.Parent(); above; above = above->Parent()) {
            // Nested canvases are passed over: the nearest one above that is not nested decides.
            if (const auto* outer = above->Get<Canvas>(); outer && !outer->_isNested) {
                return !outer->IsEnabled();
            }
        }
        return false;
    };
    // An insertion sort, since a stable sort would allocate.
    _sorted.clear();
    for (Canvas* canvas : canvases) {
        if (!isHiddenFromAbove(*canvas)) {
            // `upper_bound` places a canvas behind those of equal order, so ties keep their order
            // in `canvases`: A1, B0, C1 become B0, A1, C1.
            _sorted.insert(std::ranges::upper_bound(_sorted, canvas->sortingOrder, {}, &Canvas::sortingOrder), canvas);
        }
    }
    return _sorted;
}

} // namespace bw
