#pragma once

#include "engine/scene/Ref.h"

namespace bw {

class CanvasGroup;
class RectTransform;
class SceneObject;

/// The notice that no video is ready. It starts invisible and never takes a touch.
struct ToastView {
    Ref<RectTransform> container;
    Ref<CanvasGroup> group;
    /// The anchored height to slide up to.
    float yEndPos;
};

/// Builds it on a canvas of its own under `root`.
ToastView BuildToastView(SceneObject& root);

} // namespace bw
