#pragma once

#include "engine/scene/Singleton.h"
#include "engine/tween/Tween.h"

namespace bw {

class CanvasGroup;
class RectTransform;

/// The toast that an offer shows when no video is ready: it slides from where it was built, then fades away.
class AdsNotReadyUI final : public Singleton<AdsNotReadyUI> {
public:
    Ref<RectTransform> containerRect;
    Ref<CanvasGroup> canvasGroup;
    /// The anchored y at which the slide ends.
    float yEndPos = 0;
    float moveDuration = 1;

    /// Starts the toast from its beginning, even while it is showing.
    void Show();

private:
    void OnStart() override;

    Vec2 startPos;
    Tween alphaTween;
};

} // namespace bw
