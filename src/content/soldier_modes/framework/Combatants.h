#pragma once

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/figure/EnemyStyles.h"

namespace bw {

/// The enemies and bullets that the missions have in common.
///
///     const EnemyFigure figure = BuildEnemy(map.AddChild("Enemy", at, {0, 180, 0}), {.kind = EnemyKind::Marksman});
///     figure.rig.object.Add<SniperEnemyController>()._shootPosition = figure.rig.muzzle;
class DataNode;
class EnemyHealth;
class EnemyHealthBar;
class EnemyRagdoll;
class FigureRig;
class PropellerRotate;
class SoldierBullet;
class TrailRenderer;
struct HelicopterParts;

struct EnemyOptions {
    EnemyKind kind = EnemyKind::Rifleman;
    /// A little over life size, for thumbs.
    float scale = 1.25F;
    /// Without one it gets an EnemyTypeHolder, and so 100 health and its damage from its initializer.
    std::optional<float> health;
    /// For one on a chunk building.
    bool canFall = false;
};

struct EnemyFigure {
    FigureRig& rig;
    EnemyHealth& health;
    EnemyRagdoll& ragdoll;
    EnemyHealthBar& healthBar;
};

/// An entry's "look": Rifleman (the default), Marksman, Heavy or Officer.
EnemyKind ReadEnemyLook(const DataNode& entry);

/// Makes `root` a red figure that shots hit limb by limb (`MissionMasks::Limbs`) and blasts hit whole, through a
/// trigger capsule on `root` (`MissionMasks::Bodies`) that goes when it dies. The mission adds the EnemyController.
EnemyFigure BuildEnemy(SceneObject& root, const EnemyOptions& options = {});

/// For an enemy of another shape, whose `root` has an EnemyHealth. The measures are local.
EnemyHealthBar& AddEnemyHealthBar(SceneObject& root, float height, float width = 3);

struct TracerLook {
    Color color = Palette::Brass;
    float radius = 0.25F;
    float trailSeconds = 0.12F;
};

/// Makes `root` look like a shot flying along +z: a glowing slug with a trail.
TrailRenderer& AddTracer(SceneObject& root, const TracerLook& look = {});

/// The same for a player's bullet, which also gets the effect of its landing.
void DressBullet(SoldierBullet& bullet, const TracerLook& look = {}, Effect impact = Effect::Sparks,
                 float impactScale = 1);
/// For a soldier who is seen from behind, whose head would hide a weapon of the usual size.
void EnlargeWeapon(const SceneObject& soldier);

/// Lets a bullet find what it hits by contact, rather than by a ray.
void AddShotTrigger(SceneObject& root);

/// Has a helicopter's two rotors spin once they are started.
std::vector<Ref<PropellerRotate>> AddPropellers(const HelicopterParts& helicopter);

} // namespace bw
