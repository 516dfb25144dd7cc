/*
 * Fades an element in, or a full-screen veil out, by giving a UiMotion a function of the elapsed
 * seconds.
 */
#include "content/art/ui/Fades.h"

#include "content/art/ui/UiMotion.h"

namespace bw::Ui {

void FadeIn(Parent element) {
    constexpr float Seconds = 0.15F;
    auto& group = element.object.Add<CanvasGroup>();
    element.object.Add<UiMotion>([&group](Transform&, float seconds) { group.alpha = seconds / Seconds; }, Seconds);
}

void AddOpeningFade(Parent root) {
    constexpr float Seconds = 0.25F;
    UiImage& veil = AddImage(AddScreen(root, "OpeningFade", Order::Splash - 1), Fill(), nullptr, Palette::Ink);
    const auto lift = [&veil](Transform&, float seconds) {
        veil.SetAlpha(1 - seconds / Seconds);
        // At 0.25 s the veil is fully transparent and is switched off.
        veil.SetEnabled(seconds < Seconds);
    };
    veil.object.Add<UiMotion>(lift, Seconds);
}

} // namespace bw::Ui
