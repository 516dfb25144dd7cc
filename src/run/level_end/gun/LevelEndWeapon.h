#pragma once

#include "core/data/LevelEndWeaponProperties.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class LevelEndBullet;
class ParticleSystem;

/// Makes a weapon model something that fires. Bullets leave ahead of the model's first child, whichever way the model
/// is turned.
class LevelEndWeapon final : public Component {
public:
    /// `model` is the template that the object was made from.
    explicit LevelEndWeapon(Template<> model) : _model(std::move(model)) {}

    /// Another like this one, under it.
    LevelEndWeapon& Clone();
    /// Shows that model instead. The muzzle stays where it is.
    void ChangeModel(const Template<>& model);
    /// Gives the weapon another flash, which from now on is the one that plays.
    void FitMuzzle(const Template<ParticleSystem>& muzzleParticle);

    /// One shot: a bullet, or two when split.
    void SetupBullet(const Template<LevelEndBullet>& bullet, const LevelEndWeaponProperties& properties);
    void SpawnAndFire(const Template<LevelEndBullet>& bullet, const LevelEndWeaponProperties& properties,
                      Vec3 direction);
    Vec3 MuzzlePosition() const { return _bulletSpawnPosition->Position(); }

private:
    Template<> _model;
    Ref<Transform> _bulletSpawnPosition = transform.Child(0);
    Ref<ParticleSystem> _muzzleParticle;
};

} // namespace bw
