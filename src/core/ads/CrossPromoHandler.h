#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Hides the publisher's cross-promotion when the player leaves the merge table for the run.
class CrossPromoHandler final : public Component {
public:
    /// The cross-promotion's object in the scene (not a template).
    Ref<SceneObject> _crossPromoPrefab;

    void ClosePromo();

private:
    void OnEnable() override;
};

} // namespace bw
