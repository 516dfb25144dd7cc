#include "content/soldier_modes/sky_hunter/SkyHunterMission.h"

#include "content/art/vehicles/Helicopter.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MissionFrame.h"
#include "content/soldier_modes/framework/MissionHud.h"
#include "content/soldier_modes/framework/MissionKit.h"
#include "content/soldier_modes/sky_hunter/SkyHunterMaps.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/sky_hunter/SkyHunterBullet.h"
#include "soldier_modes/sky_hunter/SkyHunterController.h"
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"
#include "soldier_modes/sky_hunter/SkyHunterModeController.h"
#include "soldier_modes/sky_hunter/SkyHunterTutorial.h"

namespace bw {
namespace {

constexpr Vec3 HoverPoint{0, 51, 0};
constexpr float CircleRadius = 39;
constexpr float UnseenSpeed = 46;
constexpr float SeenSpeed = 14;
constexpr float BulletSpeed = 190;

// In the helicopter's space, whose origin flies at the height of a floor and whose +z points at the tower.
constexpr Vec3 Seat{-1.9F, -3, 0};
constexpr Vec3 Chest = Seat + Vec3(0, 3.4F, 0);
constexpr Vec3 Eye{0, 11, -22};
/// The nose points a little the way it circles, which swings the tail out of the picture.
constexpr Vec3 AirframeAngles{0, -13, 0};
/// Small enough for the rotor to stay below the floor that is being fought over.
constexpr float AirframeScale = 0.82F;
/// Well forward on the deck, so that the weapon clears the nose.
constexpr Vec3 DeckPost = HelicopterDeck + Vec3(-0.5F, 0, 1.1F);

void AddAirframe(SkyHunterModeController& mission, SceneObject& helicopter) {
    SceneObject& airframe =
        helicopter.AddChild("Airframe", Seat - Euler(AirframeAngles) * DeckPost * AirframeScale, AirframeAngles);
    airframe.transform.SetLocalScale(AirframeScale);
    mission._propellers = AddPropellers(BuildHelicopter(airframe, HelicopterKind::Transport));
}

void AddReceiver(SkyHunterModeController& mission, SkyHunterController& player, SceneObject& helicopter) {
    helicopter.SetLayer(Layers::Player);
    helicopter.Add<SphereCollider>(3, Chest).SetTrigger(true);
    auto& receiver = helicopter.Add<SkyHunterDamageReceiver>();
    receiver._skyHunterModeController = mission;
    receiver._skyHunterController = player;
    receiver.PlayerShootPoint = helicopter.AddChild("PlayerShootPoint", Chest).transform;
}

SoldierModeController& BuildMission(SceneObject& root) {
    SceneObject& helicopter = root.AddChild("Helicopter", HoverPoint);
    auto& mission = root.Add<SkyHunterModeController>();
    auto& data = root.Add<SniperModData>();
    const MissionFrame frame = AddMissionFrame(
        mission, data, {.eye = Eye, .pitch = 11, .fieldOfView = 55, .soldierAt = Seat, .carrier = &helicopter});
    LowerReloadDial(frame.hud);
    // The floors above the one being fought stay out of the picture, as on a 9:16 screen.
    frame.camera.slidesAlongTopEdge = true;
    mission._helicopterRoot = helicopter.transform;
    mission._characterHelicopterPosition = frame.soldierPoint;
    mission._helicopterRotateSpeedMax = UnseenSpeed;
    mission._helicopterRotateSpeedMin = SeenSpeed;
    mission._farFromCenter = CircleRadius;
    AddAirframe(mission, helicopter);
    mission.OnBeforeModeStart.Subscribe(&mission,
                                        [&seat = frame.soldierPoint] { EnlargeWeapon(seat.Child(0).object); });

    auto& player = root.Add<SkyHunterController>();
    player._sniperModData = data;
    player._bulletSpeed = BulletSpeed;
    player._helicopterRoot = helicopter.transform;
    // Without the clear glass, so that a tap on an enemy behind it is aimed at him.
    player._hitLayer = MissionMasks::Limbs;
    AddReceiver(mission, player, helicopter);
    root.Add<SkyHunterTutorial>().enemyLayer = player._hitLayer;
    return mission;
}

SoldierBullet& BuildBullet(SceneObject& root) {
    auto& bullet = root.Add<SkyHunterBullet>();
    DressBullet(bullet);
    AddShotTrigger(root);
    root.Add<Rigidbody>(Rigidbody::Kinematic);
    return bullet;
}

} // namespace

void InstallSkyHunterMission() {
    InstallMission(SoldierType::SkyHunter, BuildMission, BuildBullet, ReadSkyHunterMap, BuildSkyHunterMap);
}

} // namespace bw
