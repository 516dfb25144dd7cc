#include "content/soldier_modes/hold_to_fire/WarhawkMission.h"

#include "content/art/Models.h"
#include "content/art/guns/Guns.h"
#include "content/art/vehicles/Helicopter.h"
#include "content/soldier_modes/enemies/Patrols.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "content/soldier_modes/framework/MissionFrame.h"
#include "content/soldier_modes/framework/MissionKit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/PathComponent.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"
#include "soldier_modes/war_hawk/WarhawkModController.h"

namespace bw {
namespace {

constexpr float SecondsBetweenShots = 0.55F;
constexpr float ShellSpeed = 170;
constexpr float BlastRadius = 6;
constexpr float BlastForce = 26;

constexpr Vec3 HelicopterStart{0, 30, 0};
/// Brings the tips of the rotor into the top of the picture.
constexpr float HelicopterScale = 1.2F;
constexpr float FlightSpeed = 9;
constexpr int PathPoints = 8;

// From the foot of the gun's post. The view turns about the gun, which so keeps its place in the picture.
constexpr Vec3 GunAt{0, 3.1F, 0};
constexpr float GunScale = 1.6F;
constexpr MissionView Gunner{
    .eye = GunAt, .pitch = 22, .cameraOffset = {-1.4F, 2.7F, -4.6F}, .fieldOfView = 64, .soldierAt = {0.6F, 0, -3.4F}};
/// Just off the line of sight, so that a shell is seen to leave and still lands under the crosshair.
constexpr Vec3 ShellStart{-1.05F, 2.3F, 5};

struct WarhawkPlan {
    Patrols patrols;
    Vec3 center;
    float radius = 0;
    SceneryTheme theme = SceneryTheme::Meadow;
    std::vector<SceneryEntry> rockWalls;

    std::size_t EnemyCount() const { return patrols.EnemyCount(); }
};

WarhawkPlan ReadMap(const DataNode& file) {
    AllowMapKeys(file, {"enemy", "flight", "rock_walls"});
    const DataNode flight = file.Table("flight");
    flight.AllowOnly({"center", "radius"});
    return {ReadPatrols(file), flight.Vector3("center"), flight.Float("radius", AtLeast(1)), ReadSceneryTheme(file),
            ReadScenery(file["rock_walls"])};
}

ModMap& BuildMap(SceneObject& root, const WarhawkPlan& plan) {
    AddPatrols(root, plan.patrols);
    auto& map = root.Add<WarhawkMap>();
    std::vector<Vec3> circle;
    for (int i = 0; i < PathPoints; ++i) {
        circle.push_back(Euler(0, -360.0F * static_cast<float>(i) / PathPoints, 0) * Vec3(0, 0, -plan.radius));
    }
    map._path = root.AddChild("FlightPath", plan.center).Add<PathComponent>(BezierPath(circle, true));
    map.RockWalls = AddScenery(root, plan.theme, plan.rockWalls);
    return map;
}

SoldierBullet& BuildShell(SceneObject& root) {
    auto& shell = root.Add<WarhawkBullet>();
    DressBullet(shell, {.color = Palette::Orange, .radius = 0.3F}, Effect::Explosion, 1.15F);
    return shell;
}

void PaintRocketPod(MeshBuilder& m) {
    m.Metal(Palette::Navy, 0.35F).Beam({1, -0.5F, 1.8F}, {3.2F, -0.9F, 3.9F}, {1.3F, 0.2F});
    m.At({3.1F, -0.8F, 4}, {}, Vec3(0.7F), [&] {
        m.Sides(12).Metal(Palette::Blue, 0.35F).Disc({}, Axis::Z, 0.7F, 2.8F, 0.2F);
        m.Paint(Palette::White).Disc({0, 0, 0.6F}, Axis::Z, 0.73F, 0.35F);
        m.Sides(6).Metal(Palette::Copper).Around(5, Axis::Z, [&] {
            m.Tube({0, 0.4F, 1.3F}, {0, 0.4F, 2.3F}, 0.25F, 0.04F);
        });
    });
}

/// The gun's post, the armour that curves around it, and the pods to either side.
void PaintGunTub(MeshBuilder& m) {
    constexpr float Radius = 2.6F;
    constexpr float Height = 1.2F;
    m.Metal(Palette::Charcoal).Cone({}, 0.5F, 0.4F, 0.2F).Cylinder({}, 0.16F, GunAt.y - 0.4F);
    m.Paint(Palette::Iron).Disc({0, -0.1F, 0}, Axis::Y, Radius + 0.3F, 0.3F);
    m.MirrorX([&] { PaintRocketPod(m); });
    for (int yaw = -96; yaw <= 96; yaw += 24) {
        m.At({}, {0, yaw, 0}, [&] {
            m.Metal(Palette::Blue, 0.35F).Box({0, Height / 2, Radius}, {1.25F, Height, 0.16F}, 0.05F);
            m.Metal(Palette::Brass).Capsule({-0.6F, Height, Radius}, {0.6F, Height, Radius}, 0.13F);
            m.Sides(6).MirrorX([&] { m.Ball({0.4F, Height - 0.45F, Radius - 0.08F}, 0.07F); });
        });
    }
}

/// The airframe flies with its left side to the view, and the gun's post on the edge of that deck is the carrier's
/// origin.
void AddGunship(SceneObject& carrier, WarhawkController& controller) {
    const Vec3 post = HelicopterDeck + Vec3(-1.5F, 0, 0);
    const Vec3 angles{0, 90, 0};
    SceneObject& airframe = carrier.AddChild("Airframe", Euler(angles) * post * -HelicopterScale, angles);
    airframe.transform.SetLocalScale(HelicopterScale);
    controller._propellers = AddPropellers(BuildHelicopter(airframe, HelicopterKind::Transport));
    AddModel(carrier, "war_hawk/gun_tub", PaintGunTub).Require<MeshRenderer>().receiveShadows = false;
}

/// The clouds at the gunship's own height, which travel with it.
SceneObject& AddFarClouds(SceneObject& carrier) {
    return AddScenery(carrier, SceneryTheme::Meadow,
                      {{.kind = "cloud", .at = {-210, 6, 300}, .rowCount = 4, .rowStep = {140, 3, 0}, .vary = 0.2F}});
}

/// Higher clouds that travel with it too, for the sky over the horizon that only a tall screen sees, in two rows round
/// the view as far as the aim turns. They stay out after the mission as well, when the view still looks out over the
/// map.
void AddTallScreenClouds(SceneObject& carrier) {
    constexpr float Distance = 330;
    std::vector<SceneryEntry> clouds;
    for (int step = -3; step <= 3; ++step) {
        const float yaw = static_cast<float>(step) * 15;
        const float height = step % 2 == 0 ? 66 : 18;
        clouds.push_back({.kind = "cloud",
                          .at = Euler(0, yaw, 0) * Vec3(0, height, Distance),
                          .yaw = yaw,
                          .scale = 1.9F,
                          .tallOnly = true});
    }
    AddScenery(carrier, SceneryTheme::Meadow, clouds);
}

SoldierModeController& BuildMission(SceneObject& root) {
    auto& mission = root.Add<WarhawkModController>();
    auto& data = root.Add<SniperModData>();
    auto& controller = root.Add<WarhawkController>();
    SceneObject& carrier = root.AddChild("Gunship", HelicopterStart);
    AddGunship(carrier, controller);
    MissionView view = Gunner;
    view.carrier = &carrier;
    const MissionFrame frame = AddMissionFrame(mission, data, view);
    AddAimControls(frame, controller, Icon::Bullet);

    SceneObject& weaponRoot = carrier.AddChild("WeaponRoot", GunAt, {Gunner.pitch, 0, 0});
    weaponRoot.transform.SetLocalScale(GunScale);
    controller._weaponRoot = weaponRoot.transform;
    controller._muzzle = Effects::Add(weaponRoot, Effect::MuzzleFlash, {.scale = 0.7F}, GunMuzzle("war_hawk_2"));
    controller._bulletSpawnPoint = frame.pivot.object.AddChild("ShellStart", ShellStart).transform;
    controller._attackDelay = SecondsBetweenShots;
    controller._bulletSpeed = ShellSpeed;
    controller._explosionRadius = BlastRadius;
    controller._explosionForce = BlastForce;
    controller._helicopterRoot = carrier.transform;
    controller._helicopterFollowSpeed = FlightSpeed;
    controller._farSprites = {AddFarClouds(carrier)};
    controller._farSprites.front()->SetActive(false);
    AddTallScreenClouds(carrier);
    controller._zoomSettings = {.CamRotationClampEulerMin = {-5, -38, 0}, .CamRotationClampEulerMax = {48, 38, 0}};
    root.Add<WarhawkTutorial>()._arrowPrefab = BuildTutorialArrow;
    return mission;
}

} // namespace

void InstallWarhawkMission() {
    InstallMission(SoldierType::WarHawk, BuildMission, BuildShell, ReadMap, BuildMap);
}

} // namespace bw
