#pragma once

#include "soldier_modes/framework/aiming/AimingModeController.h"
#include "soldier_modes/scope/ScopeController.h"

namespace bw {

class ParticleSystem;

/// The giant killer, whose shot is an instant ray that severs the `GiantPart` it meets.
class GiantKillerController final : public ScopeController {
public:
    LayerMask _damageableLayer = AllLayers;
    /// Shows where a shot landed, since no bullet does.
    Template<ParticleSystem> _impactParticle;

private:
    void FireShot(const Ray& aim) override;
};

using GiantKillerModeController = AimingModeController;

} // namespace bw
