/*
 * Assembles the commando's mission: the raised post he fights from, his animated rig, the bullet
 * pools, the HUD and the points the controller moves him between. BuildMission first adds the
 * shared mission frame, then hangs the commando's own pieces on the controller and on what the
 * frame returned. The rig builder is only stored there, as a function that takes the character.
 * InstallCommandoMission registers the mission and bullet builders together with the map reader
 * and map builder.
 */
#include "content/soldier_modes/commando/CommandoMission.h"

#include "content/art/Models.h"
#include "content/art/figure/Figure.h"
#include "content/art/scenery/Scenery.h"
#include "content/soldier_modes/commando/CommandoMaps.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MissionFrame.h"
#include "content/soldier_modes/framework/MissionHud.h"
#include "content/soldier_modes/framework/MissionKit.h"
#include "engine/animation/LookAtIK.h"
#include "engine/particles/ParticleSystem.h"
#include "soldier_modes/commando/CommandoBullet.h"
#include "soldier_modes/commando/CommandoCanvasController.h"
#include "soldier_modes/commando/CommandoEnemyBullet.h"
#include "soldier_modes/commando/CommandoModeController.h"
#include "soldier_modes/commando/CommandoShooter.h"
#include "soldier_modes/commando/ShellCasing.h"
#include "soldier_modes/framework/hud/ModCoreCanvasController.h"
#include "soldier_modes/framework/mission/ModPools.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/tutorial/TargetIconTutorial.h"

namespace bw {
namespace {

/// The soldier's deck is raised so that he shoots over the nearer enemies' cover.
constexpr float DeckHeight = 4;
// Hiding and revealing differ only in x, so he steps 4.1 sideways, from 0.2 to -3.9, at the same
// deck height.
constexpr Vec3 HidePoint{0.2F, DeckHeight, 0};
constexpr Vec3 RevealPoint{-3.9F, DeckHeight, 0};
constexpr MissionView View{.eye = {0, 19, -20}, .pitch = 17, .fieldOfView = 49, .soldierAt = HidePoint};
/// The shot is over when he starts to kneel again.
constexpr float ShotSeconds = 0.4F;
constexpr float BulletSpeed = 170;
constexpr int PoolSize = 24;

void PaintPost(MeshBuilder& m) {
    using namespace Palette;
    m.Paint(Walnut).Box({0, DeckHeight / 2 - 0.3F, -3}, {21, DeckHeight - 0.2F, 15});
    // The planks are centred 0.25 below the deck height and are 0.5 thick, so their top lies
    // exactly at 4, where the soldier stands. Six planks start at x = -10 and five darker ones at
    // -8, both 4 apart, which makes them alternate every 2 units.
    m.At({-10, DeckHeight - 0.25F, -3}, [&] {
        m.Paint(Plank).Row(6, {4, 0, 0}, [&] { m.Box({}, {1.9F, 0.5F, 16}, 0.08F); });
        m.Paint(Darker(Plank, 0.08F)).Row(5, {4, 0, 0}, [&] { m.Box({2, 0, 0}, {1.9F, 0.5F, 16}, 0.08F); });
    });
    AddSceneryShapes(m, {.kind = "sandbags", .at = {1.7F, DeckHeight, 3.7F}, .size = Vec3(6, 4.2F, 2)});
    AddSceneryShapes(m, {.kind = "sandbags", .at = {0, DeckHeight, 4.2F}, .size = Vec3(20, 1, 2)});
    AddSceneryShapes(m, {.kind = "crate", .at = {5.2F, DeckHeight, 0.6F}, .yaw = 20, .scale = 0.7F});
    AddSceneryShapes(m, {.kind = "ammo_box", .at = {4.8F, DeckHeight + 2.45F, 0.6F}, .yaw = -15, .scale = 0.6F});
}

// Expects a character that already has its FigureRig and a parent. The states go in before Rebind,
// and the shot state names "ingame" as the one that follows it.
CommandoShooter& BuildShooterRig(SceneObject& character) {
    const auto& rig = character.Require<FigureRig>();
    EnlargeWeapon(character);
    Animator& animator = *rig.animator;
    animator.AddState(FigureState("lobby", FigureClip::Crouch));
    animator.AddState(FigureState("ingame", FigureClip::Crouch));
    AnimatorState shot = FigureState(std::string(CommandoShooter::ShotState), FigureClip::LeanOutFire, "ingame");
    shot.events = {{std::string(CommandoShooter::ShotOverEvent), ShotSeconds}};
    animator.AddState(std::move(shot));
    constexpr int Layer = CommandoShooter::ReloadLayer;
    // The reload states use upper-body clips on a layer of their own, so that a reload can play
    // while the base layer goes on posing the rest of the body.
    animator.AddState({.name = "ReloadedTrigger", .clip = UpperBodyClipOf(FigureClip::Crouch), .layer = Layer});
    animator.AddState({.name = "ReloadTrigger", .clip = UpperBodyClipOf(FigureClip::Reload), .layer = Layer});
    animator.Rebind();

    auto& lookAt = character.Add<LookAtIK>();
    lookAt.bone = rig.joints[FigureJoint::Spine];
    // The look-at target hangs from the character's parent, so that it does not move or turn with
    // the body that is aiming at it.
    lookAt.target = character.Parent()->AddChild("LookAtTarget").transform;
    auto& shooter = character.Add<CommandoShooter>();
    shooter.lookAtIKTarget = lookAt.target;
    shooter.targetLayer = MissionMasks::Limbs;
    return shooter;
}

Template<> EnemyBullet(TracerLook look) {
    return [look](SceneObject& root) {
        AddTracer(root, look);
        root.Add<CommandoEnemyBullet>();
    };
}

void AddPools(CommandoModeController& mission) {
    // The first of the three bullet pools is left empty, so the orange bullets have index 1 and
    // the red ones index 2. Changing the order changes which bullet an index gives.
    mission.objPool = mission.object.AddChild("Bullets").Add<ModObjectPool>();
    // The bullets that will hurt are the big red ones, so that the player can learn when to stay down.
    mission.objPool->pools = {{},
                              {EnemyBullet({Palette::Orange, 0.16F}), PoolSize, {}},
                              {EnemyBullet({Palette::Red, 0.42F, 0.2F}), PoolSize, {}}};
    mission.particlePool = mission.object.Add<ModParticlePool>();
    mission.particlePool->pools = {{Effects::Reusable(Effect::HitPuff, {0.6F, Palette::Khaki}), PoolSize / 2, {}}};
}

SoldierModeController& BuildMission(SceneObject& root) {
    auto& mission = root.Add<CommandoModeController>();
    const MissionFrame frame = AddMissionFrame(mission, root.Add<CommandoModData>(), View);
    LowerReloadDial(frame.hud);
    AddModel(root, "commando/post", PaintPost);
    mission.shooterRig = BuildShooterRig;
    mission.hidePoint = frame.soldierPoint;
    mission.revealPoint = root.AddChild("RevealPoint", RevealPoint).transform;
    mission.hitSuccessTransform = root.AddChild("HitPoint", RevealPoint + Vec3(0, 3.2F, 0)).transform;
    // A hit is aimed at the soldier where he leans out, at (-3.9, 7.2, 0). A miss ends at (1.2,
    // 8.2, 4.4), level with the top of the tall sandbags, which stand on the deck at 4 and are 4.2
    // high.
    mission.hitFallTransform = root.AddChild("MissPoint", HidePoint + Vec3(1, 4.2F, 4.4F)).transform;
    mission.shellCasing = root.Add<ShellCasing>();
    mission.shellCasing->shellCasingSystem =
        Effects::Add(root, Effect::ShellCasing, {}, RevealPoint + Vec3(0.6F, 3, 1));
    AddPools(mission);

    // The canvas controller is given the frame's own screen and HUD, so the commando's display
    // adds to the shared one instead of making a second.
    auto& canvas = root.Add<CommandoCanvasController>();
    canvas._panel = frame.screen;
    canvas._coreCanvasController = frame.hud;
    root.Add<CommandoTutorial>();
    return mission;
}

SoldierBullet& BuildBullet(SceneObject& root) {
    auto& bullet = root.Add<CommandoBullet>();
    bullet.speed = BulletSpeed;
    DressBullet(bullet, {.radius = 0.28F});
    AddShotTrigger(root);
    return bullet;
}

} // namespace

void InstallCommandoMission() {
    InstallMission(SoldierType::Commando, BuildMission, BuildBullet, ReadCommandoMap, BuildCommandoMap);
}

} // namespace bw
