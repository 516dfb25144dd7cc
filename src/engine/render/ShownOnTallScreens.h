#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace bw {

/// Shows its object's mesh only on a screen narrower than 9:16: for what dresses the part of a view that only such a
/// screen sees, such as the sky above a shot's 9:16 top edge, which would otherwise be left bare.
class ShownOnTallScreens final : public Component {
private:
    void OnEnable() override { Show(); }
    void LateUpdate() override { Show(); }

    void Show() const {
        const Vec2 size = Screen::Size();
        const bool isTall = size.x / std::max(size.y, 1.0F) < Camera::FramedAspect - 0.001F;
        if (auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->IsEnabled() != isTall) {
            renderer->SetEnabled(isTall);
        }
    }
};

} // namespace bw
