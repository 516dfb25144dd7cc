#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace bw {

class Canvas;
class DrawList;
class Layout;
class WorldCanvas;

/// All the UI there is: keeps it fitted and laid out, draws the canvases and finds what lies at a pixel. Components
/// list themselves here while enabled; game code has no need of it.
class UiScene final : public Service {
public:
    UiScene();

    std::vector<Canvas*> canvases;
    std::vector<WorldCanvas*> worldCanvases;
    std::vector<Layout*> layouts;
    /// Roots of 3D things that a screen shows, and that the world's cameras must not see.
    std::vector<Transform*> offWorld;

    /// The object of the topmost graphic that takes a touch at that pixel, or null.
    SceneObject* HitTest(Vec2 pixel);
    void Draw(DrawList& list);

private:
    void Tick(Phase phase) override;
    void SettleLayouts();
    void HideFromCameras(SceneObject& object);
    void RestoreLayers();
    /// The canvases that show, from back to front.
    const std::vector<Canvas*>& SortCanvases();

    std::vector<Canvas*> _sorted;
    std::vector<std::pair<Ref<SceneObject>, Layer>> _ownLayers;
};

} // namespace bw
