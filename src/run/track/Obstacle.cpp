/*
 * Removes a touching bullet through its column's head, then announces where it was. Bullets
 * without a head are ignored and use up none of the limit.
 */
#include "run/track/Obstacle.h"

#include "core/save/SaveManager.h"
#include "engine/physics/Collider.h"
#include "run/formation/SnakeBody.h"
#include "run/formation/SnakeHead.h"

namespace bw {

void Obstacle::OnTriggerEnter(Collider& other) {
    const auto* bullet = other.object.Get<SnakeBody>();
    if (!bullet || !bullet->snakeHead) {
        return;
    }
    const bool isLimited = limitObstacle && SaveManager::Instance()->LevelIndex() <= LastForgivingLevel;
    // Counts only while the limit holds. With a `maxBullet` of 3, two bullets are knocked out, and
    // the third switches the collider off and survives.
    if (isLimited && ++removedBulletCount >= maxBullet) {
        object.Require<Collider>().SetEnabled(false);
        return;
    }
    bullet->snakeHead->RemoveBodyDelay(bullet->transform);
    OnBulletKnockedOut(bullet->transform.Position());
}

} // namespace bw
