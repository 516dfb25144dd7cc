#pragma once

#include "soldier_modes/framework/damage/ExplosiveShell.h"

namespace bw {

/// The tank's shell. When its blast damages a building it also brings down what stands above.
class TankBullet final : public ExplosiveShell {
private:
    std::optional<RaycastHit> FindTarget(const Ray& line) const override;
    void OnBuildingDamaged() override { CreateUpwardCollisionCheck(); }
    void CreateUpwardCollisionCheck();
};

} // namespace bw
