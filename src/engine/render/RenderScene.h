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
    /// ahead on frames that paint nothing else, so that showing them costs nothing, even a screen full of new icons:
    /// worth it for those that are quick to paint, not for those that render models. Only the latest few hundred of the
    /// current scene are kept, and none is kept alive.
    void Expect(const SpritePtr& sprite);
    std::deque<std::weak_ptr<const Sprite>>& ExpectedSprites() { return _expectedSprites; }

    const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
    const std::vector<Drawable*>& Drawables() const { return _drawables; }

    /// Runs the cameras' brains.
    void Tick(Phase phase) override;

private:
    template <class T>
    static void Insert(std::vector<T*>& list, T& item);
    template <class T>
    static void Erase(std::vector<T*>& list, T& item);

    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<Drawable*> _drawables;
    std::deque<std::weak_ptr<const Sprite>> _expectedSprites;
    /// The count of scene loads when they were expected.
    int _expectedInLoad = 0;
};

} // namespace bw
