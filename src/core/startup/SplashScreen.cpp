/*
 * Starts both fades together and begins loading when the logo's has finished, after 1.5 + 0.5 = 2
 * seconds, whatever `fadeInTime` is.
 */
#include "core/startup/SplashScreen.h"

#include "core/startup/SDKLoading.h"
#include "engine/ui/UiTweens.h"

namespace bw {
namespace {

constexpr float LogoSeconds = 1.5F;
constexpr float LogoFadeSeconds = 0.5F;

} // namespace

void SplashScreen::OnStart() {
    TweenFade(*black, 0, fadeInTime);
    TweenFade(*splashLogo, 0, LogoFadeSeconds).SetDelay(LogoSeconds).OnComplete(this, [this] {
        redSplash->object.SetActive(false);
        sdkLoading->SDKLoadingStart();
    });
}

} // namespace bw
