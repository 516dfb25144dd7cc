#pragma once

#include "soldier_modes/sky_hunter/SkyHunterEnemy.h"

namespace bw {

/// Looks out for the helicopter, may step into the open when he first spots it, and fires single aimed shots while he
/// sees it.
class SkyHunterMiniGiant final : public SkyHunterEnemy {
public:
    LayerMask _searchPlayerLayer = AllLayers;
    /// The seconds of sight, glimpses added together, that it takes to spot the helicopter.
    float _playerDetectionDuration = 1;
    /// Raised the first time he spots it.
    Event<> PeekAction;

    void SetPeekPosition(Transform& peekOffset) override;

private:
    void Update() override;
    Routine Shoot() override;

    Vec3 HeadPosition() const;
    bool CheckPlayerSight() const;
    void UpdatePlayerSightStatus();
    Routine RaiseAlarm();

    float _elapsedTime = 0;
    bool _isFirstInsight = true;
};

} // namespace bw
