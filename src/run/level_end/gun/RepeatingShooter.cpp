/*
 * Turns a fire rate into calls of the subclass's `Shoot`, made from one routine that is replaced
 * on each restart and stopped by the two events that end the run.
 */
#include "run/level_end/gun/RepeatingShooter.h"

#include "core/flow/GameEvents.h"
#include "run/level_end/Metronome.h"

namespace bw {

void RepeatingShooter::OnEnable() {
    Listen(GameEvents::OnEndGamePlatformDeath, &RepeatingShooter::StopShooting);
    Listen(GameEvents::OnArriveChest, &RepeatingShooter::StopShooting);
}

void RepeatingShooter::ShootAtRate(float fireRate) {
    StopShooting();
    // A rate of 200 gives a shot every 0.5 seconds; 0 has no interval.
    _shootingSequence = StartRoutine(ShootingSequence(100 / fireRate));
}

Routine RepeatingShooter::ShootingSequence(float interval) {
    for (Metronome shots(interval);;) {
        // Several shots can fall due in one slow frame: at a rate of 2000 they are 0.05 seconds
        // apart.
        for (int due = shots.Advance(Time::Delta()); due > 0; --due) {
            Shoot();
        }
        co_await NextFrame();
    }
}

} // namespace bw
