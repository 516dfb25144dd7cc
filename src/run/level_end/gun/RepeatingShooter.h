#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// What the level-end guns and the cannon share: they fire at a steady rate until told to stop, or the level end ends.
class RepeatingShooter : public Component {
public:
    void StopShooting() { _shootingSequence.Stop(); }
    bool IsShooting() const { return _shootingSequence.IsRunning(); }

protected:
    /// Starts over at that many shots in 100 seconds.
    void ShootAtRate(float fireRate);

private:
    virtual void Shoot() = 0;
    void OnEnable() final;
    Routine ShootingSequence(float interval);

    RoutineHandle _shootingSequence;
};

} // namespace bw
