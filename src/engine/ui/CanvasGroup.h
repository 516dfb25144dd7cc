#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Fades or disarms its element together with everything under it. An invisible group still takes touches.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// False makes the buttons below ignore touches, without changing their look.
    bool interactable = true;
    /// False lets touches through to whatever is behind.
    bool blocksRaycasts = true;
};

} // namespace bw
