/*
 * Spawns the equipped weapon's bullet along the aim and fires it; the target search begins at the
 * spawn point, so anything nearer than _bulletSpawnOffset is passed over.
 */
#include "soldier_modes/sniper/SniperController.h"

#include "core/equipment/SoldierItem.h"
#include "core/sound/SoundManager.h"
#include "soldier_modes/sniper/SniperBullet.h"

namespace bw {

void SniperController::FireShot(const Ray& aim) {
    Instantiate(_sniperModData->EquippedWeapon->SoldierBullet, aim.At(_bulletSpawnOffset), LookRotation(aim.direction))
        .object.Require<SniperBullet>()
        .FireBullet(_bulletSpeed, aim.direction, _sniperModData->BulletDamage.Get());
    SoundManager::Instance()->PlayGunFireSound();
}

} // namespace bw
