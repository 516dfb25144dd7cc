/*
 * Assembles the sniper, tank and giant killer missions, which share one way of aiming: a scope
 * opens over the view, and a shot follows when it is let go. Each builder adds its own controller
 * to the root and sets what is special to it, then AddScopedMission adds the frame, the aim
 * controls and the overlay and links them to that controller. A Post holds the numbers in which
 * the three views differ. InstallScopedMissions registers the builders together with the readers
 * and builders of their maps.
 */
#include "content/soldier_modes/scope/ScopedMissions.h"

#include "content/art/ui/Skins.h"
#include "content/art/vehicles/Tank.h"
#include "content/soldier_modes/enemies/Patrols.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MissionFrame.h"
#include "content/soldier_modes/framework/MissionKit.h"
#include "content/soldier_modes/scope/GiantMap.h"
#include "content/soldier_modes/scope/ReadyStance.h"
#include "content/soldier_modes/scope/ScopeOverlay.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "soldier_modes/enemies/PatrolTutorial.h"
#include "soldier_modes/framework/damage/Damageable.h"
#include "soldier_modes/giant_killer/GiantKillerController.h"
#include "soldier_modes/sniper/SniperBullet.h"
#include "soldier_modes/sniper/SniperController.h"
#include "soldier_modes/tank/TankBullet.h"
#include "soldier_modes/tank/TankController.h"

namespace bw {
namespace {

constexpr float ShootCooldown = 0.45F;
/// The spine turns further to the left than to the right; standing a little turned evens that out.
constexpr float StanceYaw = 15;

/// How a scoped mission is seen, open and through its scope.
struct Post {
    MissionView view;
    ZoomSettings zoom;
};

// The sniper has the highest post of the three and the widest range of pitch, from -14 to 34.
constexpr Post SniperPost{{.eye = {0, 28, 0}, .pitch = 14, .cameraOffset = {3.5F, 4.2F, -16}, .soldierAt = {0, 24, 0}},
                          {.AimingSensitivity = 2000,
                           .ZoomFov = 26,
                           .ZoomLocalOffset = 20,
                           .CamRotationClampEulerMin = {-14, -28, 0},
                           .CamRotationClampEulerMax = {34, 28, 0}}};

// Places both the hull and, through TankHatch, the soldier, so the two move together. The eye in
// TankPost is given in numbers of its own and has to be moved by hand.
constexpr Vec3 TankAt{0, 8, 6};
constexpr Post TankPost{
    {.eye = {0, 19, 8}, .pitch = 13, .cameraOffset = {6.5F, 6, -36}, .soldierAt = TankAt + TankHatch, .targetsAt = 80},
    {.AimingSensitivity = 2400,
     .ZoomFov = 48,
     .ZoomLocalOffset = 38,
     .CamRotationClampEulerMin = {-14, -28, 0},
     .CamRotationClampEulerMax = {26, 28, 0}}};

constexpr Post GiantKillerPost{{.eye = {0, 16, 0}, .pitch = 1, .cameraOffset = {3.5F, 5, -16}, .soldierAt = {0, 12, 0}},
                               {.AimingSensitivity = 2400,
                                .ZoomFov = 42,
                                .ZoomLocalOffset = 20,
                                .CamRotationClampEulerMin = {-20, -32, 0},
                                .CamRotationClampEulerMax = {20, 32, 0}}};

/// Adds all that the three have in common. `body` is what the player sees of himself, if not only the soldier at the
/// post.
SoldierModeController& AddScopedMission(SoldierModeController& mission, ScopeController& controller, const Post& post,
                                        SpritePtr sight, Transform* body = nullptr) {
    // The frame comes first: the steps below need its soldier point, and the aim controls are
    // built on it.
    const MissionFrame frame = AddMissionFrame(mission, controller.object.Add<SniperModData>(), post.view);
    frame.soldierPoint.SetLocalEulerAngles({0, StanceYaw, 0});
    // Can be added before there is a soldier, as it looks for a figure at every LateUpdate and
    // does nothing until it finds one.
    frame.soldierPoint.object.Add<ReadyStance>();
    const AimControls controls = AddAimControls(frame, controller, Icon::Crosshair, body);
    // The scope goes under the overlay that AddAimControls has just made, and stays hidden until
    // it is activated.
    controller._scopeImage = AddScopeOverlay(controls.overlay.object, std::move(sight));
    controller._crossHair = controls.crosshair;
    controller._zoomSettings = post.zoom;
    controller._shootCooldown = ShootCooldown;
    return mission;
}

SoldierModeController& BuildSniperMission(SceneObject& root) {
    auto& sniper = root.Add<SniperController>();
    sniper._bulletSpeed = 300;
    sniper._bulletSpawnOffset = 4;
    root.Add<SniperTutorial>()._arrowPrefab = BuildTutorialArrow;
    return AddScopedMission(root.Add<SniperModeController>(), sniper, SniperPost, Skins::Scope());
}

SoldierBullet& BuildSniperBullet(SceneObject& root) {
    auto& bullet = root.Add<SniperBullet>();
    DressBullet(bullet, {.radius = 0.12F});
    return bullet;
}

SoldierModeController& BuildTankMission(SceneObject& root) {
    auto& tank = root.Add<TankController>();
    tank._bulletSpeed = 190;
    tank._bulletSpawnOffset = 5;
    tank._explosionRadius = 8;
    tank._explosionForce = 22;
    SceneObject& body = root.AddChild("Tank", TankAt);
    // The model's parts are needed twice: the controller gets the turret and the gun, and the
    // turret later carries the hatch.
    const TankParts model = BuildTank(body, TankKind::Ours);
    tank._turret = model.turret.transform;
    tank._gun = model.gun.transform;
    root.Add<TankTutorial>()._arrowPrefab = BuildTutorialArrow;

    // The hull is passed as the body, since here the player sees a tank of his own as well as the
    // soldier.
    SoldierModeController& mission =
        AddScopedMission(root.Add<TankModController>(), tank, TankPost, GunnerSight(), &body.transform);
    // A child of the turret and not of the hull, so that the starting point goes round with the
    // turret when it turns.
    mission._characterStartPosition = model.turret.AddChild("Hatch", TankHatch).transform;
    return mission;
}

SoldierBullet& BuildTankShell(SceneObject& root) {
    auto& shell = root.Add<TankBullet>();
    // A shell is more than three times as thick as the sniper's bullet, 0.4 against 0.12, and
    // bursts in an explosion.
    DressBullet(shell, {.color = Palette::Orange, .radius = 0.4F}, Effect::Explosion, 1.5F);
    return shell;
}

SoldierModeController& BuildGiantKillerMission(SceneObject& root) {
    auto& hunter = root.Add<GiantKillerController>();
    hunter._damageableLayer = MissionMasks::Limbs;
    // This mission is installed without a bullet that could bring its own hit effect, so the
    // controller is given one.
    hunter._impactParticle = Effects::OneShot(Effect::HitPuff, {.scale = 3.5F});
    return AddScopedMission(root.Add<GiantKillerModeController>(), hunter, GiantKillerPost, Skins::Scope());
}

} // namespace

// Sniper and Tank share the patrol maps, while GiantKiller has maps of its own and an empty bullet
// builder. Each reader's result is what the builder next to it takes, so the two must be changed
// as a pair.
void InstallScopedMissions() {
    InstallMission(SoldierType::Sniper, BuildSniperMission, BuildSniperBullet, ReadPatrolMap, BuildPatrolMap);
    InstallMission(SoldierType::Tank, BuildTankMission, BuildTankShell, ReadPatrolMap, BuildPatrolMap);
    InstallMission(SoldierType::GiantKiller, BuildGiantKillerMission, {}, ReadGiantMap, BuildGiantMap);
}

} // namespace bw
