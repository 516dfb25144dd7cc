#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace bw {

/// An image along an edge of the screen that lights up, and says so, while the finger is over it.
class RotationAssistImage final : public Component, public HoverHandler {
public:
    Event<> PointerEnter;
    Event<> PointerExit;

private:
    static constexpr float FadeSeconds = 0.3F;

    void OnCreate() override { _image = object.Require<UiImage>(); }
    void OnPointerEnter(const PointerEvent& /*event*/) override {
        PointerEnter();
        FadeTo(1);
    }
    void OnPointerExit(const PointerEvent& /*event*/) override {
        PointerExit();
        FadeTo(0);
    }
    void FadeTo(float alpha) {
        KillTweens(*_image);
        TweenFade(*_image, alpha, FadeSeconds);
    }

    Ref<UiImage> _image;
};

} // namespace bw
