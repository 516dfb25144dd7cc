#include "soldier_modes/tank/TankController.h"

#include "core/equipment/SoldierItem.h"
#include "core/sound/SoundManager.h"
#include "soldier_modes/tank/TankBullet.h"

namespace bw {

void TankController::Update() {
    ScopeController::Update();
    if (_isModeActive) {
        _turret->SetEulerAngles({0, _vCamParent->EulerAngles().y, 0});
        _gun->SetRotation(_vCamParent->Rotation());
    }
}

void TankController::FireShot(const Ray& aim) {
    // Not from VCam: on a tall screen the eye stands ahead of it, and a shell from there would start behind the eye and
    // fill the sight as it passed.
    const Vec3 start = EyePosition() + aim.direction * _bulletSpawnOffset;
    Instantiate(_sniperModData->EquippedWeapon->SoldierBullet, start, LookRotation(aim.direction))
        .object.Require<TankBullet>()
        .FireBullet(_sniperModData->BulletDamage.Get(), aim.direction, _bulletSpeed, _explosionRadius, _explosionForce);
    SoundManager::Instance()->PlayTankFireSound();
}

} // namespace bw
