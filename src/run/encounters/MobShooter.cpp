/*
 * Turns each request to shoot into a Volley and runs it through Fire, which waits for a safe
 * moment, slows the formation and draws bullets column by column. The requests differ in pace, in
 * whether ghosts count and in what the launch function aims at. Bullets that land in a crowd come
 * back through RemoveMob.
 */
#include "run/encounters/MobShooter.h"

#include "core/sound/SoundManager.h"
#include "run/encounters/CrowdMovement.h"
#include "run/encounters/Wall.h"
#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"

namespace bw {
namespace {

constexpr int ChaseSpeed = 20;

} // namespace

void MobShooter::StartShooting(CrowdMovement& crowdMovement) {
    _crowdMovement = crowdMovement;
    StartRoutine(WaitForRange());
}

void MobShooter::StartShooting(Wall& wall) {
    if (_wall == &wall) {
        return;
    }
    _wall = wall;
    // The volley at the previous wall ends here, while volleys at crowds and cannons run on.
    _wallFireCoroutine.Stop();
    _wallFireCoroutine = StartRoutine(FireToWall(wall.Count(), wall));
}

void MobShooter::FireBullets(int fireCount) {
    StartRoutine(WaitAndFire(fireCount));
}

void MobShooter::FireToTransform(int fireCount, Transform& target, std::function<void()> callback,
                                 float speedResetDelay) {
    StartRoutine(WaitAndFireToTransform(fireCount, target, std::move(callback), speedResetDelay));
}

void MobShooter::RemoveMob() {
    if (_crowdMovement && _crowdMovement->MemberCount() > 0) {
        SoundManager::Instance()->PlayCrowdSound();
        // One member goes from each end. If a single one is left, the first call takes it and the
        // second finds the crowd empty.
        _crowdMovement->RemoveFromStart();
        _crowdMovement->RemoveFromLast();
    }
}

Routine MobShooter::WaitForRange() {
    co_await Until([this] { return glm::distance(transform.Position(), _crowdMovement->Position()) <= _attackRange; });
    FireBullets(_crowdMovement->crowdSize / 2);
}

Routine MobShooter::WaitAndFire(int fireCount) {
    // This copy keeps the aim stable while landing bullets shrink the crowd. It lives in this
    // routine's frame, which outlasts the volley because Fire is awaited, so the launch function
    // may hold it by reference.
    const std::vector<Ref<Transform>> members = _crowdMovement->GetMobPositions(fireCount);
    Volley volley{.shots = static_cast<int>(members.size()), .speed = ChaseSpeed, .interval = _fireRate};
    volley.launch = [&](SnakeBody& bullet, int shot) { bullet.MoveToTarget(*members[shot], flight, *this); };
    co_await Fire(volley);
}

Routine MobShooter::FireToWall(int fireCount, Ref<Wall> wall) {
    Volley volley{.shots = fireCount, .interval = _fireRate};
    volley.launch = [&](SnakeBody& bullet, int) { bullet.MoveToWall(*wall->ShootTarget, flight, *wall); };
    co_await Fire(volley);
}

Routine MobShooter::WaitAndFireToTransform(int fireCount, Ref<Transform> target, std::function<void()> callback,
                                           float speedResetDelay) {
    Volley volley{
        .shots = fireCount, .interval = _fireRateCannon, .countsGhosts = true, .speedResetDelay = speedResetDelay};
    volley.launch = [&](SnakeBody& bullet, int) { bullet.MoveToTransform(*target, flight, callback); };
    co_await Fire(volley);
}

Routine MobShooter::Fire(Volley volley) {
    co_await WaitUntilSafe();
    SnakeController& snake = snakeController();
    if (snake.IsAllHeadsDisposed()) {
        co_return;
    }
    // With 12 bullets of which 4 are ghosts, a crowd or wall gets at most 8 shots, and a cannon up
    // to 12.
    int budget = snake.GetTotalCount() - (volley.countsGhosts ? 0 : snake.GhostBulletCount);
    snake.ChangeSpeed(volley.speed, false);

    // With no shot asked for, the target restores the speed itself.
    for (int shot = 0; volley.shots > 0 || budget < 1;) {
        bool hasFired = false;
        // The wait between shots lets the columns change, so their number and the column itself
        // are looked up again for each shot.
        for (int i = 0; i < snake.GetHeadCount(); ++i) {
            SnakeHead& column = *snake.GetSnakeHeads()[i];
            if (column.GetBodyCount() == 0) {
                continue;
            }
            hasFired = true;
            volley.launch(Draw(column), shot++);
            // Whichever runs out first ends the volley: 10 shots asked for with a budget of 6 stop
            // after the sixth.
            if (--volley.shots < 1 || --budget < 1) {
                EndVolley(volley);
                co_return;
            }
            co_await Seconds(volley.interval);
        }
        // A pass over nothing but empty columns never reaches the wait, so without this exit the
        // loop would spin forever.
        if (!hasFired) {
            EndVolley(volley);
            co_return;
        }
    }
}

void MobShooter::EndVolley(const Volley& volley) {
    snakeController().RemoveEmptyHeads(true);
    // Crowd and wall volleys keep the negative default, which leaves the speed to their targets.
    if (volley.speedResetDelay >= 0) {
        StartRoutine(WaitAndResetSpeed(volley.speedResetDelay));
    }
}

} // namespace bw
