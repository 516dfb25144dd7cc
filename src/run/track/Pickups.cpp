/*
 * Gives out what lies on the track. The shared trigger handler reacts to a column's head only,
 * calls the subclass's Collect and then hides the object, so each Collect runs while its object is
 * still in place.
 */
#include "run/track/Pickups.h"

#include "core/resources/ResourceManager.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"

namespace bw {

void Pickup::OnTriggerEnter(Collider& other) {
    if (other.object.Get<SnakeHead>()) {
        Collect();
        // Hiding it keeps the next column from collecting it again.
        object.SetActive(false);
    }
}

void BulletCollectible::Collect() {
    if (addAsGhost) {
        SnakeController::Instance()->AddGhostBullet(amount);
    } else {
        SnakeController::Instance()->FillLength(amount, false, false);
    }
    HapticManager::Instance()->FrequentVibrate();
}

void RunnerMoney::Collect() {
    if (_playSound) {
        SoundManager::Instance()->PlayDiamondSound();
    }
    // The pickup's own position goes along with the request, so the reward is tied to where it
    // lay.
    ResourceManager::Instance()->CollectMoney(transform.Position());
    HapticManager::Instance()->FrequentVibrate();
}

void Diamond::Collect() {
    if (_playSound) {
        SoundManager::Instance()->PlayDiamondSound();
    }
    ResourceManager::Instance()->CollectDiamond(transform.Position());
}

} // namespace bw
