#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// The flag that marks the furthest the gun has come since the last chest. It must exist before the scene's save is
/// loaded, so it is no part of a layout.
class HighScoreSetter final : public Component {
public:
    /// The save key of the flag's z in its parent.
    static constexpr const char* HIGH_SCORE_POSITION = "HIGH_SCORE_POSITION";
    /// Far out of sight.
    static constexpr float NoRecord = -3000;

    Ref<Transform> _parentTransform;
    Ref<Transform> _gunTransform;

    void SaveFlagPosition();
    void SetFlagPosition();
    void ResetFlagPosition();

private:
    void OnEnable() override;

    bool _isChestOpen = false;
};

} // namespace bw
