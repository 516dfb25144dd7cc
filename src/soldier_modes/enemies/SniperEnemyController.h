#pragma once

#include "soldier_modes/enemies/GroundPatrolEnemy.h"

#include <string_view>

namespace bw {

class Animator;

/// A patrolling soldier, with an `Animator` and an `EnemyHealth` on its object. Once alerted it stands and shoots, or
/// runs from point to point and shoots at each. A driver only sits.
class SniperEnemyController final : public GroundPatrolEnemy {
public:
    // The animator's triggers.
    static constexpr std::string_view LookAround = "look_around";
    static constexpr std::string_view Walk = "walk";
    static constexpr std::string_view Fire = "fire";
    static constexpr std::string_view Run = "run";
    static constexpr std::string_view Sit = "sit";

    bool _isDriver = false;
    bool _kiteAndShoot = false;
    /// A kiter moves `_weapon`, if there is one, into this slot when alerted.
    Ref<Transform> _weaponPos;
    Ref<Transform> _weapon;
    Ref<ParticleSystem> _muzzle;
    /// Where a kiter runs; without any it stands like the others.
    std::vector<Ref<Transform>> _waypoints;
    /// A kiter fires six quick shots at each stop instead of two to five slow ones.
    bool _burstShoot = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine PatrolTo(Vec3 destination) override;
    Routine Fight() override;

    Routine RunTo(Vec3 destination);
    Routine StandAndShoot();
    Routine KiteAndShoot();
    Routine FireBurst();
    Routine FireSingles();
    void FlashMuzzle();

    Ref<Animator> _animator;
};

} // namespace bw
