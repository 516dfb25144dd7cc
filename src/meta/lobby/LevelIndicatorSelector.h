#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace bw {

class Camera;
class UiImage;

/// Gives the lobby, when it starts, the level strip and the look that the preference "SagaMap" asks for. What it
/// switches on is built switched off.
class LevelIndicatorSelector final : public Component {
public:
    enum class Look { Default, TopStrip, Preview };
    static Look ChosenLook();

    Ref<SceneObject> defaultIndicator;
    Ref<SceneObject> topIndicator;

    // The rest serves the look with a preview of the coming level: its merge table, or else its run.
    std::vector<Ref<SceneObject>> mergeObjects;
    Ref<SceneObject> runner;
    Ref<SceneObject> merge;
    /// The camera that draws the preview into `rawImage`.
    Ref<Transform> renderTextCamera;
    Ref<Camera> mainMenuCamera;
    Color mainMenuCamColor;
    Ref<UiImage> backgroundSprite;
    Color bacgroundSpriteColor;
    Ref<UiImage> rawImage;
    Color rawImageColor;
    Ref<SceneObject> playButtonGradient;
    Ref<SceneObject> checkerLayoutGroup;

private:
    void OnStart() override;
    void ShowPreview();
};

} // namespace bw
