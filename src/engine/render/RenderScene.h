#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

#include <deque>
#include <vector>

namespace bw {

class Atmosphere;
class Camera;
class DirectionalLight;
class Drawable;
class DrawList;
class MeshRenderer;
class VirtualCamera;

/// All that there is to draw. Components list themselves here while enabled, whether or not the game draws.
class RenderScene : public Service {
public:
    /// Raised once per drawn frame, after the cameras, for what lies flat on the screen.
    Event<DrawList&> OnDrawOverlay;

    /// Each in the order of enabling.
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> virtualCameras;
    std::vector<DirectionalLight*> lights;
    std::vector<Atmosphere*> atmospheres;

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    /// A sprite that is being put in place, maybe hidden, and will likely be shown. A renderer paints such sprites
    /// ahead on frames that have time over, so that showing them costs nothing, even a screen full of new icons or
    /// a picture of a model. Only the latest few hundred of the current scene are kept, each once, and none is kept
    /// alive.
    void Expect(const SpritePtr& sprite);
    /// For what outlasts scene loads, such as a card that may show over any scene: expected again after each load,
    /// behind those of the new scene, in case it has been let go since; and once painted, never let go for room.
    void ExpectForGood(const SpritePtr& sprite);
    const std::vector<std::weak_ptr<const Sprite>>& ExpectedForGood() const { return _expectedForGood; }
    /// For a picture that is about to show, such as an offer's once it is known to open: painted ahead before all
    /// that is expected, the last expected soon first, and kept until it shows even where the pictures painted ahead
    /// have taken all their share of the room.
    void ExpectSoon(const SpritePtr& sprite);
    std::deque<std::weak_ptr<const Sprite>>& ExpectedSprites();
    /// Those of the expected sprites that were expected soon.
    const std::vector<std::weak_ptr<const Sprite>>& ExpectedSoon();

    const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
    const std::vector<Drawable*>& Drawables() const { return _drawables; }

    /// Runs the cameras' brains.
    void Tick(Phase phase) override;

private:
    void ForgetGoneScene();
    template <class T>
    static void Insert(std::vector<T*>& list, T& item);
    template <class T>
    static void Erase(std::vector<T*>& list, T& item);

    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<Drawable*> _drawables;
    std::deque<std::weak_ptr<const Sprite>> _expectedSprites;
    std::vector<std::weak_ptr<const Sprite>> _expectedForGood;
    std::vector<std::weak_ptr<const Sprite>> _expectedSoon;
    /// The count of scene loads when they were expected.
    int _expectedInLoad = 0;
};

} // namespace bw
