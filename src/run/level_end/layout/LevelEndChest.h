#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class UiImage;

/// The chest at the end of every layout, above which the next model for the extra guns spins. When the gun arrives it
/// asks the player to claim that, and claiming wins the level.
class LevelEndChest final : public Component {
public:
    /// The prize is enlarged by this; scale `_chestRootPosition` to suit.
    static constexpr float PrizeScale = 9;

    Ref<SceneObject> _chestCam;
    Ref<Transform> _chestRootPosition;
    Ref<SceneObject> _popupParent;
    Ref<Button> _claimButton;
    Ref<UiImage> _weaponImage;

private:
    void OnEnable() override;
    void OnStart() override;
    void StartLevelEndSequence() { StartRoutine(ChestSequence()); }
    Routine ChestSequence();

    bool _isClaimed = false;
};

} // namespace bw
