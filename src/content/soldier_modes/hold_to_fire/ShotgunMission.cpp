/*
 * Sets up the shotgun's mission, in which a spawner delivers troopers or brutes whose limbs can be
 * shot off. ReadMap turns a map file into a ShotgunPlan, and BuildMap gives the map a prefab
 * function that carries a copy of that plan. BuildFoe starts from a patrol soldier and, depending
 * on the kind, adds severable parts and a shield; these steps need the rig and the health that the
 * patrol soldier brings, so it must be built first.
 */
#include "content/soldier_modes/hold_to_fire/ShotgunMission.h"

#include "content/art/Models.h"
#include "content/art/figure/Figure.h"
#include "content/soldier_modes/enemies/PatrolSoldier.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "content/soldier_modes/framework/MissionKit.h"
#include "content/soldier_modes/hold_to_fire/FirstPerson.h"
#include "content/soldier_modes/hold_to_fire/Spawner.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "soldier_modes/enemies/SniperEnemyController.h"
#include "soldier_modes/giant_killer/GiantEnemyController.h"
#include "soldier_modes/giant_killer/GiantPart.h"
#include "soldier_modes/shotgun_shooter/ShotgunShooterController.h"
#include "soldier_modes/shotgun_shooter/ShotgunShooterMap.h"

namespace bw {
namespace {

constexpr float SecondsBetweenShots = 0.6F;
// Shorter than the wait between shots, so the gun rests for 0.1 seconds before it can fire again.
constexpr GunKick Kick{.back = 0.75F, .riseDegrees = 16, .seconds = 0.5F, .flashScale = 0.7F};

constexpr float TrooperScale = 1.6F;
constexpr float BruteScale = 1.85F;
/// In the spine's space, before the chest and clear of the rifle.
constexpr Vec3 ShieldAt{-0.4F, 0.2F, 1.7F};

// In the order of the names in ReadMap, which are matched to these values by position. A new kind
// must go in the same place in both.
enum class Foe { Trooper, Brute, ShieldedBrute };

struct ShotgunPlan {
    SpawnerPlan spawner;
    Foe foe = Foe::Trooper;
    float damage = 0;
    PatrolGun gun;

    // One enemy for each spawn point; the map's spawn count comes from here as well.
    std::size_t EnemyCount() const { return spawner.points.size(); }
};

// The same outline is used twice. The steel copy is shrunk to 0.84 by 0.86 and set 0.06 forward,
// so the gunmetal one shows around it as a rim about 0.15 wide at the sides.
void PaintShield(MeshBuilder& m) {
    const MeshBuilder::Outline outline{{-0.95F, 1.05F}, {0.95F, 1.05F}, {0.95F, -0.6F}, {0, -1.35F}, {-0.95F, -0.6F}};
    m.Metal(Palette::Gunmetal).Extrude({}, Axis::Z, outline, 0.2F);
    m.Metal(Palette::Steel).At({0, 0, 0.06F}, {}, {0.84F, 0.86F, 1}, [&] { m.Extrude({}, Axis::Z, outline, 0.2F); });
    m.Paint(Palette::Red).Extrude({0, 0.05F, 0.12F}, Axis::Z, StarOutline(5, 0.6F, 0.25F), 0.2F);
}

// Ties a hit box to the mesh it stands for and to the health of the whole enemy, which its parts
// share.
GiantPart& AddSeverable(SceneObject& hitBox, MeshRenderer& shown, EnemyHealth& health) {
    auto& part = hitBox.Add<GiantPart>();
    part.skinnedMeshRenderer = shown;
    part.enemyHealth = health;
    return part;
}

void MakeBrute(FigureRig& rig, EnemyHealth& health) {
    const auto severable = [&](FigureJoint joint) -> GiantPart& {
        return AddSeverable(rig.joints[joint]->object, *rig.parts[joint], health);
    };
    // The forearm is a part of its own and is also listed under the upper arm, so it goes along
    // when the arm comes off above it.
    severable(FigureJoint::LeftArm).connectedParts = {severable(FigureJoint::LeftForearm)};
    severable(FigureJoint::Head).dieOnShot = true;
    // Losing the head kills without a killing hit, which is what makes other figures fall.
    rig.animator->AddState(FigureState("DeathTrigger", FigureClip::Fall));
    rig.object.Add<GiantAnimation>().enemyHealth = health;
}

// Hangs the shield on the spine so that it follows the torso's movements.
void AddShield(FigureRig& rig, EnemyHealth& health) {
    SceneObject& shield = rig.joints[FigureJoint::Spine]->object.AddChild("Shield", ShieldAt);
    MeshRenderer& shown = AddMesh(shield.AddChild("Part"), "brute/shield", PaintShield);
    shield.SetLayer(Layers::RagdollPart);
    // The mesh's local bounds fit the collider only because the "Part" child has no offset, turn
    // or scale of its own.
    shield.Add<BoxCollider>(shown.LocalBounds()).SetTrigger(true);
    // Kinematic, so that physics doesn't pull the shield off the spine while it is still carried.
    shield.Add<Rigidbody>(Rigidbody::Kinematic);
    GiantPart& part = AddSeverable(shield, shown, health);
    // Drops the shield when its bearer dies, even if it was never hit.
    health.OnEnemyDie.Subscribe(&part, &GiantPart::SingleDetach);
}

PatrolEnemyController& BuildFoe(SceneObject& root, const ShotgunPlan& plan) {
    // Whatever isn't a trooper counts as a brute, so a shielded brute goes through both steps
    // below and has severable limbs as well as the shield.
    const bool isBrute = plan.foe != Foe::Trooper;
    const EnemyOptions figure{.kind = isBrute ? EnemyKind::MiniGiant : EnemyKind::Heavy,
                              .scale = isBrute ? BruteScale : TrooperScale};
    SniperEnemyController& foe = BuildPatrolSoldier(root, {.figure = figure, .gun = plan.gun});
    if (isBrute) {
        MakeBrute(root.Require<FigureRig>(), root.Require<EnemyHealth>());
    }
    if (plan.foe == Foe::ShieldedBrute) {
        AddShield(root.Require<FigureRig>(), root.Require<EnemyHealth>());
    }
    Effects::Add(root, Effect::Dust).playOnEnable = true;
    return foe;
}

ShotgunPlan ReadMap(const DataNode& file) {
    AllowMapKeys(file, {"spawner", "enemies"});
    const DataNode enemies = file.Table("enemies");
    // The delay and the hit chance are allowed here but read by ReadPatrolGun, which gets the same
    // table.
    enemies.AllowOnly({"kind", "damage", "delay", "hit_chance"});
    return {ReadSpawner(file), enemies.Choice<Foe>("kind", {"trooper", "brute", "shielded_brute"}),
            enemies.Float("damage", AtLeast(0)), ReadPatrolGun(enemies)};
}

ModMap& BuildMap(SceneObject& root, const ShotgunPlan& plan) {
    auto& map = root.Add<ShotgunShooterMap>();
    AddSpawner(map, plan.spawner);
    root.Add<ShotgunEnemyInitializer>()._baseDamage = plan.damage;
    // The plan is copied because the function is kept in the map after BuildMap returns. The
    // return type has to be written out: a deduced one would drop the reference and return the
    // enemy by value.
    map.enemyPrefab = [plan](SceneObject& enemy) -> PatrolEnemyController& { return BuildFoe(enemy, plan); };
    map.spawnCount = static_cast<int>(plan.EnemyCount());
    return map;
}

SoldierBullet& BuildBullet(SceneObject& root) {
    auto& bullet = root.Add<ShotgunBullet>();
    DressBullet(bullet);
    return bullet;
}

SoldierModeController& BuildMission(SceneObject& root) {
    auto& mission = root.Add<ShotgunShooterModController>();
    // Must be there before AddFirstPersonRig asks for it.
    root.Add<SniperModData>();
    auto& controller = root.Add<ShotgunShooterController>();
    AddFirstPersonRig(mission, controller, SoldierType::ShotgunShooter, Kick);
    controller._attackDelay = SecondsBetweenShots;
    controller._damageableLayer = MissionMasks::Limbs;
    return mission;
}

} // namespace

void InstallShotgunMission() {
    InstallMission(SoldierType::ShotgunShooter, BuildMission, BuildBullet, ReadMap, BuildMap);
}

} // namespace bw
