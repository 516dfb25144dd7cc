/*
 * Starts one endless scale tween per row and scrolls the pattern each frame; OnDisable kills the
 * tweens and empties their list.
 */
#include "meta/shell/BackgroundCanvas.h"

#include "engine/ui/UiImage.h"
#include "meta/shell/ScrollPattern.h"

namespace bw {

void BackgroundCanvas::OnStart() {
    for (Transform* row : rowTransforms) {
        // The list's size is read before the push, so it is the row's index: with a delay of 0.2,
        // the rows start at 0, 0.2 and 0.4 seconds.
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
    ScrollPattern(*img, {x, y});
}

void BackgroundCanvas::Show(bool isShown) {
    _checkerParent->SetActive(isShown);
    _background->SetActive(isShown);
}

} // namespace bw
