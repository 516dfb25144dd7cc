#pragma once

#include "run/encounters/FormationShooter.h"

namespace bw {

class CrowdMovement;
class Wall;

/// Fires the formation's bullets at crowds, walls and cannons, from each column in turn. It slows the formation down;
/// a crowd or a wall restores the speed when it is gone.
class MobShooter final : public FormationShooter {
public:
    /// Seconds between shots.
    float _fireRate = 0.02F;
    float _fireRateCannon = 0.04F;
    float _attackRange = 25;

    /// Opens fire once the crowd is in range, with a shot for every two members.
    void StartShooting(CrowdMovement& crowdMovement);
    /// Does nothing for the wall that it was given last.
    void StartShooting(Wall& wall);
    /// At the crowd that it was given last.
    void FireBullets(int fireCount);
    /// Each bullet that lands calls `callback`; the speed returns `speedResetDelay` seconds after the last shot.
    void FireToTransform(int fireCount, Transform& target, std::function<void()> callback, float speedResetDelay);
    /// A bullet has landed in the crowd.
    void RemoveMob();

private:
    struct Volley {
        int shots = 0;
        int speed = SiegeSpeed;
        float interval = 0;
        /// Whether ghosts raise the number of shots that the formation can afford.
        bool countsGhosts = false;
        /// Seconds after the last shot at which the speed comes back; none when negative.
        float speedResetDelay = -1;
        std::function<void(SnakeBody& bullet, int shot)> launch{};
    };

    Routine WaitForRange();
    Routine WaitAndFire(int fireCount);
    Routine FireToWall(int fireCount, Ref<Wall> wall);
    Routine WaitAndFireToTransform(int fireCount, Ref<Transform> target, std::function<void()> callback,
                                   float speedResetDelay);
    /// Passes over the columns, a shot from each that holds a bullet, until the shots or the bullets run out.
    Routine Fire(Volley volley);
    void EndVolley(const Volley& volley);

    Ref<CrowdMovement> _crowdMovement;
    Ref<Wall> _wall;
    RoutineHandle _wallFireCoroutine;
};

} // namespace bw
