#include "run/encounters/TimedBulletShooter.h"

#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"

namespace bw {

void TimedBulletShooter::FireToTransform(int fireCount, float duration, Transform& target,
                                         std::function<void()> callback, float speedResetDelay) {
    if (fireCount > 0) {
        const float interval = duration / static_cast<float>(fireCount);
        StartRoutine(Fire({target, std::move(callback), fireCount}, interval, speedResetDelay));
    }
}

Routine TimedBulletShooter::Fire(Volley volley, float interval, float speedResetDelay) {
    snakeController().ChangeSpeed(SiegeSpeed, false);
    co_await WaitUntilSafe();
    for (float untilNext = interval; SingleFire(volley); untilNext += interval) {
        while (untilNext > 0) {
            co_await NextFrame();
            untilNext -= Time::Delta();
        }
    }
    SingleFireSafeOperations();
    co_await WaitAndResetSpeed(speedResetDelay);
}

bool TimedBulletShooter::SingleFire(Volley& volley) {
    const SnakeController& snake = snakeController();
    if (snake.GetCurrentMaxLength() == 0) {
        return false;
    }
    if (volley.headIndex >= snake.GetHeadCount()) {
        volley.headIndex = 0;
    }
    if (SnakeHead& column = *snake.GetSnakeHeads()[volley.headIndex++]; column.GetBodyCount() > 0) {
        Draw(column).MoveToTransform(*volley.target, flight, volley.callback);
        --volley.shotsLeft;
    }
    return volley.shotsLeft > 0 && snake.GetTotalCount() > 0;
}

void TimedBulletShooter::SingleFireSafeOperations() const {
    snakeController().RemoveEmptyHeads(true);
}

} // namespace bw
