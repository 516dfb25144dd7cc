#include "content/soldier_modes/hold_to_fire/FirstPerson.h"

#include "content/art/Effects.h"
#include "content/art/Models.h"
#include "content/art/guns/Guns.h"
#include "content/art/scenery/Scenery.h"
#include "content/art/soldiers/SoldierStyles.h"
#include "content/soldier_modes/framework/MissionFrame.h"
#include "core/equipment/SingleSoldierInventoryCreator.h"
#include "core/equipment/SoldierInventory.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "soldier_modes/framework/aiming/StepsTowardTheAim.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "soldier_modes/hold_to_fire/HoldToFireController.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float DeckHeight = 3.5F;
constexpr MissionView Post{.eye = {0, 11, -5}, .pitch = 5, .fieldOfView = 60, .soldierAt = {-1, DeckHeight, 0}};

/// Where the grip is, from the eye, and how the gun is held so that its side shows.
constexpr Vec3 GripAt{1.05F, -1.8F, 4.1F};
constexpr Vec3 GunTurn{-7, -15, 0};
constexpr float GunScale = 1.15F;
/// The share of a kick that the gun spends going back.
constexpr float KickShare = 0.18F;

void PaintArm(MeshBuilder& m, const FigureStyle& style, Vec3 fist, Vec3 elbow) {
    const Vec3 along = Normalized(elbow - fist);
    const Outfit& outfit = style.outfit;
    m.Sides(12).Paint(outfit.gloves.a > 0 ? outfit.gloves : Palette::Walnut);
    m.Ellipsoid(fist, {0.22F, 0.19F, 0.26F}).Tube(fist, fist + along * 0.35F, 0.16F);
    // The fingers, curled up the side that shows.
    m.At(fist + Vec3(-0.13F, 0, -0.16F), [&] {
        m.Sides(8).Row(3, {0, 0, 0.17F}, [&] { m.Capsule({-0.03F, 0, 0}, {0.02F, 0.17F, 0.03F}, 0.085F); });
    });
    m.Paint(outfit.trim).Disc(fist + along * 0.36F, along, 0.23F, 0.2F, 0.05F);
    m.Paint(outfit.jacket).Capsule(fist + along * 0.58F, elbow, 0.2F, 0.3F);
    m.Paint(Palette::Darker(outfit.jacket, 0.2F)).Torus(fist + along * 0.95F, along, 0.22F, 0.05F);
}

SharedClip KickClip(const GunKick& kick) {
    AnimationClip clip{.length = kick.seconds};
    const float peak = kick.seconds * KickShare;
    JointTrack& track = clip.Track("");
    track.positions = {{0, {}}, {peak, {0, 0, -kick.back}}, {kick.seconds, {}}};
    track.rotations = {{0, {}}, {peak, Euler(-kick.riseDegrees, 0, 0)}, {kick.seconds, {}}};
    return std::make_shared<const AnimationClip>(std::move(clip));
}

/// Built at the start, since the offer just before it may change the weapon.
void ShowEquippedGun(SceneObject& hands, SoldierType soldier, Transform& flash) {
    const auto& inventory = SingleSoldierInventoryCreator::Instance()->GetSoldierInventoryByType(soldier);
    const std::string& gunId = inventory.GetEquippedWeapon()->object.name;
    AddGun(hands, gunId);
    flash.SetLocalPosition(GunMuzzle(gunId));
    for (MeshRenderer* part : hands.GetAllInChildren<MeshRenderer>(true)) {
        part->castShadows = part->receiveShadows = false;
    }
}

} // namespace

void AddFirstPersonRig(SoldierModeController& mission, HoldToFireController& controller, SoldierType soldier,
                       const GunKick& kick) {
    const MissionFrame frame = AddMissionFrame(mission, mission.object.Require<SniperModData>(), Post);
    AddAimControls(frame, controller, Icon::Bullet);

    SceneObject& weaponRoot = frame.pivot.object.AddChild("WeaponRoot", GripAt);
    // A tall screen's shot comes nearer along the aim by this share of the focus; the gun comes as near with it, and so
    // keeps its place and its share of the screen's width rather than growing toward the edge. It steps between the
    // slide in and the kick, so that the gun still kicks about its grip.
    SceneObject& nearer = weaponRoot.AddChild("Nearer");
    nearer.Add<StepsTowardTheAim>().toTheAim = {0, 0, frame.camera.bottomFocus};
    SceneObject& recoil = nearer.AddChild("Recoil");
    SceneObject& hands = recoil.AddChild("Hands", {}, GunTurn);
    hands.transform.SetLocalScale(GunScale);
    AddModel(hands, fmt::format("first_person/arms/{}", SoldierId(soldier)), [soldier](MeshBuilder& m) {
        const FigureStyle style = SoldierStyle(SoldierId(soldier));
        PaintArm(m, style, {0.05F, -0.15F, -0.05F}, {0.5F, -1.1F, -1.6F});
        PaintArm(m, style, {-0.1F, 0.08F, 1.1F}, {-0.55F, -1.7F, 0});
    });
    ParticleSystem& flash = Effects::Add(hands, Effect::MuzzleFlash, {.scale = kick.flashScale});
    Effects::Add(flash.object, Effect::ShellCasing, {.scale = 0.3F / kick.flashScale}, {0, 0, -1.4F / kick.flashScale});
    mission.OnModeStart.Subscribe(&hands,
                                  [&hands, soldier, &flash] { ShowEquippedGun(hands, soldier, flash.transform); });

    controller._zoomSettings = {.RotationSensitivity = 2600,
                                .CamRotationClampEulerMin = {-12, -32, 0},
                                .CamRotationClampEulerMax = {24, 32, 0}};
    controller._weaponRoot = weaponRoot.transform;
    controller._gunShootAnimation = recoil.Add<ClipPlayer>(KickClip(kick));
    controller._muzzle = flash;
    // On the line of sight, so that a shot lands exactly under the crosshair.
    controller._bulletSpawnPoint = frame.pivot;
    controller._characterParent = frame.soldierPoint.object;
}

void AddFiringPost(SceneObject& map) {
    AddModel(map, "first_person/post", [](MeshBuilder& m) {
        m.Paint(Palette::Wood).Box({0, DeckHeight / 2 - 0.2F, -1}, {15, DeckHeight - 0.4F, 13});
        m.Paint(Palette::Plank).Row(8, {2, 0, 0}, [&] { m.Box({-7, DeckHeight - 0.2F, -1}, {1.85F, 0.4F, 14}); });
        AddSceneryShapes(m, {.kind = "sandbags", .at = {0, DeckHeight, 4.6F}, .size = Vec3(15, 1.8F, 2)});
    });
}

} // namespace bw
