#include "run/level_end/gun/LevelEndWeapon.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "run/level_end/gun/LevelEndBullet.h"

namespace bw {
namespace {

constexpr float SplitDegrees = 5;
constexpr float SpawnLead = 2;

} // namespace

LevelEndWeapon& LevelEndWeapon::Clone() {
    return Instantiate(_model, &transform).Add<LevelEndWeapon>(_model);
}

void LevelEndWeapon::ChangeModel(const Template<>& model) {
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
    // Like every weapon model it points along -z, and is turned round.
    Instantiate(model, &transform).transform.SetRotation(Euler(0, 180, 0));
}

void LevelEndWeapon::FitMuzzle(const Template<ParticleSystem>& muzzleParticle) {
    // A new flash for every start, a little ahead of the muzzle; the model takes the old ones with it.
    constexpr Vec3 Lead{0, 0, 0.8F};
    _muzzleParticle = Instantiate(muzzleParticle, &transform);
    _muzzleParticle->transform.SetLocalPosition(_bulletSpawnPosition->LocalPosition() - Lead);
    _muzzleParticle->transform.SetLocalRotation(_bulletSpawnPosition->LocalRotation());
}

void LevelEndWeapon::SetupBullet(const Template<LevelEndBullet>& bullet, const LevelEndWeaponProperties& properties) {
    if (properties.HasSplit) {
        SpawnAndFire(bullet, properties, AngleAxis(SplitDegrees, Axis::Up) * Axis::Forward);
        SpawnAndFire(bullet, properties, AngleAxis(-SplitDegrees, Axis::Up) * Axis::Forward);
    } else {
        SpawnAndFire(bullet, properties, Axis::Forward);
    }
    if (_muzzleParticle) {
        _muzzleParticle->Play();
    }
}

void LevelEndWeapon::SpawnAndFire(const Template<LevelEndBullet>& bullet, const LevelEndWeaponProperties& properties,
                                  Vec3 direction) {
    Instantiate(bullet, MuzzlePosition() + SpawnLead * Axis::Forward).FireBullet(properties, direction, false);
}

} // namespace bw
