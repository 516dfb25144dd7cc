/*
 * Spreads a volley over a fixed time. FireToTransform stores the volley's state in the fields,
 * Fire keeps the time, and SingleFire takes one step through the columns. SingleFire clears the
 * firing flag when the volley is over, which Fire checks before its next step.
 */
#include "run/encounters/TimedBulletShooter.h"

#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"

namespace bw {

void TimedBulletShooter::FireToTransform(int fireCount, float duration, Transform& target,
                                         std::function<void()> callback, float speedResetDelay) {
    SingleFireTransform = target;
    SingleFireCallback = std::move(callback);
    SingleFireResetDelay = speedResetDelay;
    SingleFireFireCount = fireCount;
    SingleFireSnakeHeads = &snakeController().GetSnakeHeads();
    SingleFireShotCount = 0;
    SingleFireHeadIndex = 0;
    // 30 shots in 0.75 seconds leave 0.025 seconds apart. The lower bound of 1 avoids a division
    // by zero.
    StartRoutine(Fire(duration / static_cast<float>(std::max(fireCount, 1))));
}

Routine TimedBulletShooter::Fire(float interval) {
    snakeController().ChangeSpeed(SiegeSpeed, false);
    co_await WaitUntilSafe();
    _isSingleFiring = true;
    for (float untilNext = 0;; untilNext += interval) {
        while (untilNext > 0) {
            // Time overshot by a frame is carried over as a negative wait. At an interval of 0.01
            // and frames of 0.02 seconds, two shots leave per frame.
            co_await NextFrame();
            untilNext -= Time::Delta();
        }
        if (!_isSingleFiring) {
            co_return;
        }
        SingleFire();
    }
}

void TimedBulletShooter::SingleFire() {
    const std::vector<Ref<SnakeHead>>& columns = *SingleFireSnakeHeads;
    if (columns.empty()) {
        _isSingleFiring = false;
        return;
    }
    // The index wraps after the last column, and also when removed columns have left it past the
    // end.
    if (SingleFireHeadIndex >= std::ssize(columns)) {
        SingleFireHeadIndex = 0;
    }
    SnakeHead& column = *columns[SingleFireHeadIndex++];
    // An empty column uses up an interval but does not count as a shot.
    if (column.GetBodyCount() == 0) {
        return;
    }
    Draw(column).MoveToTransform(*SingleFireTransform, flight, SingleFireCallback);
    ++SingleFireShotCount;
    // When the last bullet is gone, the columns are tidied but no speed reset is started.
    if (snakeController().GetTotalCount() <= 0) {
        SingleFireSafeOperations();
        _isSingleFiring = false;
    } else if (SingleFireShotCount >= SingleFireFireCount) {
        SingleFireSafeOperations();
        StartRoutine(WaitAndResetSpeed(SingleFireResetDelay));
        _isSingleFiring = false;
    }
}

void TimedBulletShooter::SingleFireSafeOperations() const {
    snakeController().RemoveEmptyHeads(true);
}

} // namespace bw
