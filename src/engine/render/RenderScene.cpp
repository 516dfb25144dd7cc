#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace bw {
namespace {

/// More than a scene's painted sprites; a game that does not draw forgets the oldest.
constexpr std::size_t MostExpectedSprites = 512;

} // namespace

template <class T>
void RenderScene::Insert(std::vector<T*>& list, T& item) {
    item._sceneIndex = list.size();
    list.push_back(&item);
}

template <class T>
void RenderScene::Erase(std::vector<T*>& list, T& item) {
    list.back()->_sceneIndex = item._sceneIndex;
    list[item._sceneIndex] = list.back();
    list.pop_back();
}

void RenderScene::Add(MeshRenderer& renderer) {
    Insert(_meshRenderers, renderer);
}

void RenderScene::Remove(MeshRenderer& renderer) {
    Erase(_meshRenderers, renderer);
}

void RenderScene::Add(Drawable& drawable) {
    Insert(_drawables, drawable);
}

void RenderScene::Remove(Drawable& drawable) {
    Erase(_drawables, drawable);
}

void RenderScene::Expect(const SpritePtr& sprite) {
    if (!sprite) {
        return;
    }
    // Those of a scene that has gone will not show.
    if (const int loads = Use<Scenes>().LoadCount(); loads != _expectedInLoad) {
        _expectedSprites.clear();
        _expectedInLoad = loads;
    }
    if (_expectedSprites.size() >= MostExpectedSprites) {
        _expectedSprites.pop_front();
    }
    _expectedSprites.push_back(sprite);
}

void RenderScene::Tick(Phase phase) {
    if (phase != Phase::CameraRig) {
        return;
    }
    for (Camera* camera : cameras) {
        if (auto* brain = camera->object.Get<CameraBrain>(); brain && brain->IsActiveAndEnabled()) {
            brain->Advance(*camera);
        }
    }
}

} // namespace bw
