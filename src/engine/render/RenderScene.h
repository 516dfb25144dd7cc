#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/World.h"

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
};

} // namespace bw
