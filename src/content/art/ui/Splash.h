#pragma once

#include "engine/scene/Ref.h"

namespace bw {

class SceneObject;
class UiImage;

/// The three images of the start-up screen, each of which can be faded or hidden alone.
struct SplashView {
    /// On top of the other two.
    Ref<UiImage> black;
    Ref<UiImage> logo;
    Ref<UiImage> backdrop;
};

/// Builds it on a canvas of its own under `root`.
SplashView BuildSplashView(SceneObject& root);

} // namespace bw
