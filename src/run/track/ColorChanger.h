#pragma once

#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "run/formation/SnakeController.h"

namespace bw {

/// A piece of floor that lights up, with a pop, as the formation crosses it.
class ColorChanger final : public Component {
public:
    /// The renderer's own colour, which tints its material for it alone.
    static constexpr Color MeshRenderer::*BaseColor = &MeshRenderer::color;

    Color _color;

    void OnTriggerEnter(Collider& other) override {
        if (other.object.Get<SnakeController>()) {
            object.Require<MeshRenderer>().*BaseColor = _color;
            SoundManager::Instance()->PlayBubbleSound();
        }
    }
};

} // namespace bw
