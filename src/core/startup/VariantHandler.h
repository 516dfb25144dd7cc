#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

/// Copies the lobby's look from the remote configuration into the preferences. It lives in the start-up scene.
class VariantHandler : public Singleton<VariantHandler> {
public:
    /// Both the remote key and the preference.
    static constexpr const char* SagaMapKey = "SagaMap";

    /// A screen for choosing a variant by hand, if the scene has one.
    Ref<SceneObject> panel;

    void GetVariants();
    void EnableSelectionCanvas();
    /// Has no effect: only the remote configuration chooses the look.
    void SetSagaMapVersion(int /*version*/) {}
};

} // namespace bw
