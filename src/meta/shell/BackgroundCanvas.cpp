#include "meta/shell/BackgroundCanvas.h"

#include "engine/ui/UiImage.h"

namespace bw {

void BackgroundCanvas::OnStart() {
    for (Transform* row : rowTransforms) {
        rowTweens.push_back(TweenScale(*row, rowScaleAmount, rowScaleTime)
                                .SetDelay(delayBetweenRowScales * static_cast<float>(rowTweens.size()))
                                .SetEase(rowScaleEase)
                                .SetLoops(LoopForever, LoopType::Yoyo));
    }
}

void BackgroundCanvas::OnDisable() {
    for (const Tween& tween : std::exchange(rowTweens, {})) {
        tween.Kill();
    }
}

void BackgroundCanvas::Update() {
    const Vec2 corner = glm::fract(img->uvRect.min + Vec2(x, y) * Time::Delta());
    img->uvRect = {corner, corner + img->uvRect.Size()};
}

void BackgroundCanvas::Show(bool isShown) {
    _checkerParent->SetActive(isShown);
    _background->SetActive(isShown);
}

} // namespace bw
