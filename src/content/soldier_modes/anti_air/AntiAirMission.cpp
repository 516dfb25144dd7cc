#include "content/soldier_modes/anti_air/AntiAirMission.h"

#include "content/art/ui/Painter.h"
#include "content/art/ui/UiKit.h"
#include "content/soldier_modes/anti_air/AntiAirGun.h"
#include "content/soldier_modes/anti_air/AntiAirMaps.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MissionFrame.h"
#include "content/soldier_modes/framework/MissionKit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "soldier_modes/anti_air/AntiAirBullet.h"
#include "soldier_modes/anti_air/AntiAirController.h"
#include "soldier_modes/anti_air/AntiAirTutorial.h"
#include "soldier_modes/framework/mission/ModPools.h"
#include "soldier_modes/framework/mission/SoldierModData.h"

namespace bw {
namespace {

/// In the turret's space, so that the view turns with the gun.
constexpr Vec3 Eye{0, 10.5F, -22};
constexpr float FieldOfView = 58;
/// About how far off the fleets of the maps fly, from the eye.
constexpr float FleetDistance = 100;
/// How far ahead of the eye a tall screen frames the shot, nearer than the gunner: the shot then comes less near, so
/// that the turret, much wider than he is, keeps its wheels within the sides. He rises a little, still cut by the
/// bottom edge.
constexpr float FramedAt = 14;
constexpr float SightDistance = 30;
constexpr float DegreesPerScreenWidth = 70;
constexpr float VolleyInterval = 0.13F;

SpritePtr SightSprite() {
    return PaintedSprite("anti_air/sight", {200, 200}, 2, [](Painter& p) {
        constexpr Vec2 Middle{100, 100};
        p.inkWidth = 2.5F;
        for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F}) {
            p.Outlined(Shape::Arc(Middle, 74, angle + 16, angle + 74, 5), Palette::White);
            p.Outlined(Shape::Line({{100, 8}, {100, 56}}, 5).Turned(angle, Middle), Palette::Brass);
        }
        p.Outlined(Shape::Circle(Middle, 6), Palette::Red);
    });
}

void BuildPlayerBullet(SceneObject& root) {
    AddTracer(root, {Palette::Brass, 0.7F, 0.22F});
    auto& bullet = root.Add<AntiAirBullet>();
    bullet.P1_y = 3;
    bullet.P2_y = 4;
}

void BuildEnemyBullet(SceneObject& root) {
    AddTracer(root, {Palette::Red, 0.4F});
}

void BuildWreckage(SceneObject& root) {
    Effects::Build(root, Effect::Explosion, {.scale = 3.2F});
    Effects::Add(root, Effect::ToyPieces, {.color = Palette::Red});
}

void AddBarrels(AntiAirController& mission, SceneObject& turret) {
    // An emitter of nothing, which plays the flashes below it as one.
    mission._shootParticle = turret.AddChild("Flashes").Add<ParticleSystem>();
    for (const float side : {-1.0F, 1.0F}) {
        for (const Vec3& muzzle : AntiAirMuzzles) {
            const Vec3 at = muzzle * Vec3(side, 1, 1);
            (side < 0 ? mission.leftShootSlots : mission.rightShootSlots)
                .emplace_back(turret.AddChild("Slot", at).transform);
            Effects::Add(mission._shootParticle->object, Effect::MuzzleFlash, {.scale = 2}, at);
        }
    }
}

void AddSight(AntiAirController& mission, const MissionFrame& frame) {
    mission.sightTransform = frame.pivot.object.AddChild("Sight", {0, 0, SightDistance}).transform;
    AimThroughTheMiddle(frame);
    Ui::AddPicture(frame.controls, Ui::Sized(300), SightSprite());
    RectTransform& bar = Ui::AddGroup(frame.controls, "EnemyHealth", Ui::At(0, 210, 320, 44));
    bar.object.SetActive(false);
    mission.enemyHealth = Ui::AddBar(bar, Ui::Fill(), Palette::Red).fill;
    mission.enemyHealthBar = bar.object;
}

SoldierModeController& BuildMission(SceneObject& root) {
    auto& mission = root.Add<AntiAirController>();
    SceneObject& turret = AddAntiAirGun(root);
    const MissionFrame frame = AddMissionFrame(mission, root.Add<AntiAirModData>(),
                                               {.eye = Eye,
                                                .pitch = 0,
                                                .fieldOfView = FieldOfView,
                                                .soldierAt = AntiAirFootplate,
                                                .targetsAt = FleetDistance,
                                                .carrier = &turret});
    frame.camera.bottomFocus = FramedAt;
    mission.root = turret.transform;
    mission.rotationSpeed = DegreesPerScreenWidth / Screen::Size().x;
    mission.fireRateInSeconds = VolleyInterval;
    mission._canvasRoot = frame.screen;
    AddBarrels(mission, turret);
    AddSight(mission, frame);
    mission.objectPool = root.AddChild("Pools").Add<ModObjectPool>();
    mission.objectPool->pools = {{BuildEnemyBullet, 24, {}}, {BuildPlayerBullet, 16, {}}, {BuildWreckage, 3, {}}};
    root.Add<AntiAirTutorial>();
    return mission;
}

} // namespace

void InstallAntiAirMission() {
    InstallMission(SoldierType::AntiAir, BuildMission, {}, ReadAntiAirMap, BuildAntiAirMap);
}

} // namespace bw
