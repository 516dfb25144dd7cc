#pragma once

#include "engine/scene/Component.h"

namespace bw {

class DrawList;

/// The base of components that draw quads in the world: text, sprites, canvases, particles and trails. They are
/// painted after everything opaque, far to near together with transparent meshes, and are hidden by what is in front.
/// A subclass that overrides `OnEnable` or `OnDisable` must call the one here.
class Drawable : public Component {
public:
    /// Higher orders are painted later, whatever their distance. Transparent meshes have order 0.
    int sortingOrder = 0;
    /// Painted last, through whatever stands in front, and without fog.
    bool drawOnTop = false;

    /// Called once per drawn frame for each camera that sees this object's layer, and never in a game that does not
    /// draw; so it must not change the game.
    virtual void Draw(DrawList& list) = 0;
    /// The point whose distance from the camera sorts this drawable.
    virtual Vec3 SortPosition() const;
    /// Nothing is drawn farther than this from `SortPosition`, which lets `Draw` be skipped when it is out of sight.
    /// Negative if unknown.
    virtual float CullRadius() const { return -1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    std::size_t _sceneIndex = 0;
};

} // namespace bw
