#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

/// A start screen on which the level variant is chosen by hand, without waiting for the publisher.
class VariantSelector final : public Singleton<VariantSelector> {
public:
    /// The selection canvas.
    Ref<SceneObject> _parent;
    /// The part of the screen that takes input. It goes with the choice.
    Ref<SceneObject> _eventSystem;

    void ActivateSelectionCanvas() { _parent->SetActive(true); }
    /// Starts the game under that variant.
    void SelectVariant(int variant);
};

} // namespace bw
