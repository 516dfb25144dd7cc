#pragma once

#include "engine/scene/Component.h"

namespace bw {

class SDKLoading;
class UiImage;

/// Shows the logo for two seconds, then has `sdkLoading` start the game.
class SplashScreen : public Component {
public:
    /// The cover that the splash fades in from.
    Ref<UiImage> black;
    float fadeInTime = 0.35F;
    Ref<UiImage> splashLogo;
    /// The backdrop behind the logo.
    Ref<UiImage> redSplash;
    Ref<SDKLoading> sdkLoading;

private:
    void OnStart() override;
};

} // namespace bw
