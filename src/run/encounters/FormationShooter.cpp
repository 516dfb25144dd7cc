/*
 * Holds the steps that both shooters build on: waiting until the columns may be touched, restoring
 * the speed after a delay, and drawing a bullet. Callers check that a column holds a bullet before
 * they draw.
 */
#include "run/encounters/FormationShooter.h"

#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"

namespace bw {

SnakeController& FormationShooter::snakeController() const {
    return object.Require<SnakeController>();
}

Routine FormationShooter::WaitUntilSafe() const {
    co_await Until([this] { return snakeController().IsSafeToOperation(); });
}

Routine FormationShooter::WaitAndResetSpeed(float delay) const {
    co_await Seconds(delay);
    snakeController().ResetSpeed(false);
}

SnakeBody& FormationShooter::Draw(SnakeHead& column) {
    return column.RemoveAndGetFirstElement().object.Require<SnakeBody>();
}

} // namespace bw
