#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

class UiImage;

/// The drifting checker pattern behind the lobby's screens, with rows of emblems that swell in a wave.
class BackgroundCanvas final : public Component {
public:
    std::vector<Ref<Transform>> rowTransforms;
    float rowScaleTime = 1;
    float delayBetweenRowScales = 0;
    float rowScaleAmount = 1;
    Ease rowScaleEase = Ease::InOutSine;
    /// The pattern, and its speed in tiles per second.
    Ref<UiImage> img;
    float x = 0;
    float y = 0;
    Ref<SceneObject> _checkerParent;
    Ref<SceneObject> _background;

    void Hide() { Show(false); }
    void Reveal() { Show(true); }

private:
    void OnStart() override;
    void OnDisable() override;
    void Update() override;
    void Show(bool isShown);

    std::vector<Tween> rowTweens;
};

} // namespace bw
