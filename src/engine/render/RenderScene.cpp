/*
 * Keeps the lists of what can be drawn, and a queue of weak references to sprites that may be
 * shown before long. Each mesh renderer and drawable stores its own index in its list, so that
 * taking it out needs no search. However a sprite is expected, it goes into one deque, which loses
 * its front when full; the lists of those expected for good and soon sit beside it. Expecting or
 * reading the deque first checks whether a scene has been loaded since, and if so starts it
 * afresh.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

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

// Moves the last item into the gap, so nothing is shifted but the order changes: erasing A from
// [A, B, C] leaves [C, B], with C's index now 0. The item must be in this very list, as its stored
// index picks the slot.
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
    ForgetGoneScene();
    // Asked for again, it is the likelier to show soon.
    if (const auto earlier =
            std::ranges::find_if(_expectedSprites, [&](const auto& other) { return other.lock() == sprite; });
        earlier != _expectedSprites.end()) {
        // Taking out the earlier entry makes room for the new one, so a full deque drops its front
        // only for a sprite it did not hold.
        _expectedSprites.erase(earlier);
    } else if (_expectedSprites.size() >= MostExpectedSprites) {
        _expectedSprites.pop_front();
    }
    _expectedSprites.push_back(sprite);
}

std::deque<std::weak_ptr<const Sprite>>& RenderScene::ExpectedSprites() {
    ForgetGoneScene();
    return _expectedSprites;
}

void RenderScene::ForgetGoneScene() {
    // Those of a scene that has gone will not show.
    if (const int loads = Use<Scenes>().LoadCount(); loads != _expectedInLoad) {
        // These take the front, so they are the first to be dropped for room.
        _expectedSprites.assign(_expectedForGood.begin(), _expectedForGood.end());
        _expectedSoon.clear();
        _expectedInLoad = loads;
    }
}

void RenderScene::ExpectForGood(const SpritePtr& sprite) {
    if (sprite) {
        _expectedForGood.push_back(sprite);
        Expect(sprite);
    }
}

void RenderScene::ExpectSoon(const SpritePtr& sprite) {
    if (!sprite) {
        return;
    }
    // This has to come first: after a scene load it clears the soon list, which would take the new
    // entry with it.
    Expect(sprite);
    std::erase_if(_expectedSoon, [&](const auto& other) { return other.lock() == sprite; });
    _expectedSoon.push_back(sprite);
}

const std::vector<std::weak_ptr<const Sprite>>& RenderScene::ExpectedSoon() {
    ForgetGoneScene();
    // Those no longer expected have been painted or forgotten.
    std::erase_if(_expectedSoon, [&](const auto& soon) {
        const SpritePtr sprite = soon.lock();
        // A sprite that has gone is ruled out before the search, since its null would equal that
        // of an expired entry in the deque.
        return !sprite ||
               std::ranges::none_of(_expectedSprites, [&](const auto& other) { return other.lock() == sprite; });
    });
    return _expectedSoon;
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
