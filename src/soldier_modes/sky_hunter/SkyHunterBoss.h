#pragma once

#include "soldier_modes/sky_hunter/SkyHunterEnemy.h"

namespace bw {

/// What both bosses share: from the start of their floor to their death they count as seeing the helicopter, turn after
/// it and fire bursts of six.
class SkyHunterBurstEnemy : public SkyHunterEnemy {
protected:
    /// Shows the warning, and ends when the fight is to begin.
    Routine Awaken();
    Routine FireBurst(bool animatesEachShot);

private:
    void Update() override;
};

/// Takes a weapon in hand first, if he has one.
class SkyHunterBoss final : public SkyHunterBurstEnemy {
public:
    Ref<Transform> _weapon;
    /// The hand.
    Ref<Transform> _weaponPos;

private:
    Routine Shoot() override;
};

/// Paces about between his bursts.
class SkyHunterMilitaryBoss final : public SkyHunterBurstEnemy {
private:
    Routine Shoot() override;
};

} // namespace bw
