/*
 * Assembles the gun that drives through the level end and hands its parts to the controller. The
 * gun object carries what must move with it but not tip: collider, steering, shooter, camera,
 * label and cannon. A holder under it carries the carriages and the place for the weapon, so the
 * steering can turn those alone. Bullets are supplied as functions that build them on demand, and
 * the extra guns as such functions with matching pictures. The second and third carriages stay
 * hidden until the controller's events report that more guns were taken.
 */
#include "content/run/level_end/LevelEndGun.h"

#include "content/art/Effects.h"
#include "content/art/Models.h"
#include "content/art/Treasures.h"
#include "content/art/guns/Guns.h"
#include "content/art/sound/Sounds.h"
#include "content/art/ui/UiKit.h"
#include "content/art/ui/UiMotion.h"
#include "content/run/level_end/LevelEndModels.h"
#include "content/run/level_end/LevelEndTuning.h"
#include "content/run/level_end/WeaponAtlases.h"
#include "core/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldCanvas.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/gun/LevelEndBullet.h"
#include "run/level_end/gun/LevelEndCannon.h"
#include "run/level_end/gun/LevelEndIndicatorController.h"
#include "run/level_end/gun/LevelEndMovement.h"
#include "run/level_end/gun/LevelEndShooter.h"

namespace bw {
namespace {

/// The gun turns about this point when it tips over. What is under it is measured before `GunScale`.
constexpr Vec3 GunStart{0, 1, 9};
constexpr float GunScale = 1.25F;
// Brings the carriages down to the track: -1 / 1.25 = -0.8 here, which the gun's scale makes 1
// unit, just the height of the gun's origin over y = 0.
constexpr float GroundY = -GunStart.y / GunScale;
constexpr float BoreY = 1.05F;
// Used for both the carriages and the shooter's weapons, which would no longer stand over each
// other if the two differed.
constexpr float GunSpacing = 1.6F;
// Limit for the gun's middle. It leaves 1.7 units to the kerb at 8 for the gun's own width.
constexpr float LaneHalfWidth = 6.3F;
constexpr float ShotRadius = 0.35F;

// What bullets and cannon balls have in common. They are triggers without gravity, so they fly
// level and report hits without pushing anything, and their own layer lets them be told from other
// bodies. The trail fades out within 0.08 seconds.
LevelEndBullet& BuildShot(SceneObject& root, MeshPtr mesh, Color trailColor) {
    root.name = "Shot";
    root.SetLayer(Layers::LevelEndBullet);
    root.Add<MeshRenderer>(std::move(mesh)).castShadows = false;
    root.Add<SphereCollider>(ShotRadius).SetTrigger(true);
    root.Add<Rigidbody>().useGravity = false;
    auto& trail = root.Add<TrailRenderer>();
    trail.time = 0.08F;
    trail.startWidth = 0.7F;
    trail.colorGradient = {{0, trailColor.WithAlpha(0.8F)}, {1, trailColor.WithAlpha(0)}};
    return root.Add<LevelEndBullet>();
}

// Returns a builder, not a bullet. It keeps the colour by value, so it can be stored and called
// long after this returns.
Template<LevelEndBullet> Bullet(Color trailColor) {
    return [trailColor](SceneObject& root) -> LevelEndBullet& {
        root.transform.SetLocalScale(1.4F);
        return BuildShot(root, BulletMesh(), trailColor);
    };
}

// Builds an ordinary red bullet first, by making the builder and calling it at once, and then adds
// the glow and the fire to it.
LevelEndBullet& BuildBurningBullet(SceneObject& root) {
    LevelEndBullet& bullet = Bullet(Palette::Red)(root);
    root.Require<MeshRenderer>().flash = Palette::Orange.WithAlpha(0.6F);
    // A hundred may be in the air at once, so each gets few and brief flames.
    bullet.fire = Effects::Add(root, Effect::Fire, {.scale = 0.7F});
    bullet.fire->settings.lifetime = 0.18F;
    bullet.fire->playOnEnable = true;
    return bullet;
}

LevelEndBullet& BuildCannonBall(SceneObject& root) {
    return BuildShot(root, CachedMesh("level_end/cannon_ball", LevelEndModels::CannonBall), Palette::Cyan);
}

// Place 0 is the gun's own, and 1 and 2 follow to its left at x = -1.6 and -3.2.
SceneObject& AddCarriage(SceneObject& holder, int place) {
    const Vec3 at{-GunSpacing * static_cast<float>(place), GroundY, 0};
    SceneObject& carriage = AddModel(holder, "level_end/carriage", LevelEndModels::Carriage, at);
    for (const float z : {-1.1F, 1.1F}) {
        // The angle comes from the position along the track and not from time, so the wheels stop
        // when the gun does. At 40 degrees a unit, they turn once in 9 units.
        AddModel(carriage, "level_end/wheels", LevelEndModels::WheelPair, {0, LevelEndModels::WheelRadius, z})
            .Add<UiMotion>([](Transform& wheels, float /*seconds*/) {
                // Slower than they would roll, which would only flicker.
                wheels.SetLocalEulerAngles({wheels.Position().z * 40, 0, 0});
            });
    }
    return carriage;
}

void AddCarriages(SceneObject& holder, LevelEndController& controller) {
    AddCarriage(holder, 0);
    // Two guns need place 1 and three need places 1 and 2, so the first extra carriage listens to
    // both events and the second just to the triple one. Showing a carriage that is already shown
    // changes nothing.
    for (const int place : {1, 2}) {
        SceneObject& carriage = AddCarriage(holder, place);
        carriage.SetActive(false);
        const auto show = [&carriage] { carriage.SetActive(true); };
        controller.OnTripleGunTaken.Subscribe(&carriage, show);
        if (place == 1) {
            controller.OnDoubleGunTaken.Subscribe(&carriage, show);
        }
    }
}

// Three levels, each with its own task: the root stays active and carries the component and the
// dust puff, `shown` is switched on and off, and `body` hovers and is scaled.
LevelEndCannon& AddCannon(SceneObject& gun) {
    SceneObject& root = gun.AddChild("Cannon", {1.5F, 2.7F, -0.6F});
    SceneObject& shown = root.AddChild("Shown");
    shown.SetActive(false);
    SceneObject& body = AddModel(shown, "level_end/cannon", LevelEndModels::Cannon);
    body.transform.SetLocalScale(0.8F);
    // Sets the whole local position in each step, so any offset for the body has to go on a
    // parent. It sways by 0.12 up and down, once in about 1.6 seconds.
    body.Add<UiMotion>([](Transform& hover, float seconds) {
        hover.SetLocalPosition({0, 0.12F * std::sin(4 * seconds), 0});
    });
    Rotate(AddModel(body, "level_end/rotor", LevelEndModels::Rotor, {0, 1.15F, 0}), {0, 1100, 0});

    const LevelEndTuning& tuning = Use<LevelEndTuning>();
    auto& cannon = root.Add<LevelEndCannon>();
    cannon._cannonRoot = shown.transform;
    // Hangs on the body, so the shots and the flash follow its hovering.
    cannon._shootPos = body.AddChild("Muzzle", {0, 0, 1.6F}).transform;
    cannon._muzzleParticle = Effects::Add(cannon._shootPos->object, Effect::MuzzleFlash, {.color = Palette::Cyan});
    cannon._pufParticle = Effects::Add(root, Effect::Dust, {.scale = 0.6F, .color = Palette::White});
    cannon._levelEndBulletPrefab = BuildCannonBall;
    cannon._fireRate = tuning.cannonFireRate;
    cannon._damageMultiplier = tuning.cannonDamageMultiplier;
    return cannon;
}

/// Over the gun's tail, where it hides neither the gun nor what that is aimed at.
LevelEndIndicatorController& AddYearLabel(SceneObject& gun) {
    // The canvas of 240 by 100 at 0.0105 makes a badge of 2.52 by 1.05 units, before the gun's
    // scale.
    SceneObject& root = gun.AddChild("YearLabel", {0, 1.3F, -4.4F});
    RectTransform& canvas = root.AddChild("Canvas").Add<WorldCanvas>(Vec2(240, 100), 0.0105F).rect;
    auto& indicator = root.Add<LevelEndIndicatorController>();
    indicator._yearText = Ui::AddBadge(canvas, Ui::Fill(), "").label;
    indicator._floatingText = Ui::AddLabel(canvas, Ui::At(0, 130, 600, 140), "", 120, Palette::Red);
    indicator._floatingText->style.outlineColor = Palette::White;
    return indicator;
}

// `bottomFocus` is the gun's distance measured along the view axis: 15 * sin 21 + 20.5 * cos 21,
// or about 24.5. It follows from the offset and the angle, so either can be changed alone. The
// camera starts inactive.
SceneObject& AddChaseCamera(SceneObject& gun) {
    constexpr Vec3 Angles{21, 0, 0};
    SceneObject& root = gun.AddChild("LevelEndCamera", {}, Angles);
    root.SetActive(false);
    auto& shot = root.Add<VirtualCamera>();
    shot.follow = gun.transform;
    shot.followOffset = {0, 15, -20.5F};
    // On a tall screen the shot turns down and comes forward, so that the gun keeps its place near the bottom edge and
    // the added height shows the course ahead, not a band of sky over it or of road under the gun.
    shot.bottomFocus = glm::dot(-shot.followOffset, Euler(Angles) * Axis::Forward);
    shot.slidesAlongTopEdge = true;
    // Least along the track, so that the gun keeps its distance at speed, and more sideways and in
    // height, so that steering does not jerk the picture.
    shot.followDamping = {1.2F, 3, 0.15F};
    return root;
}

LevelEndShooter& AddShooter(SceneObject& gun) {
    auto& shooter = gun.Add<LevelEndShooter>();
    shooter._muzzleParticle = Effects::Reusable(Effect::MuzzleFlash);
    shooter.OffsetBetweenWeapons = GunSpacing;
    shooter._shotSound = gun.Add<AudioSource>();
    shooter._shotSound->clip = SoundClip(Sound::GunFire);
    shooter._shotSound->SetVolume(0.25F);
    return shooter;
}

// Each extra gun adds one builder and one picture in the same step, so an index means the same gun
// in both lists. The builder copies the id.
void SupplyModels(LevelEndController& controller) {
    controller._levelEndBullets = {Bullet(Palette::Orange), Bullet(Palette::Amber), Bullet(Palette::Copper)};
    controller._burningBullet = BuildBurningBullet;
    controller._weaponAtlas01 = WeaponAtlases::Frost();
    controller._weaponAtlas02 = WeaponAtlases::Tiger();
    controller._weaponAtlas03 = WeaponAtlases::Harlequin();
    for (const std::string& id : Use<LevelEndTuning>().extraGuns) {
        controller._levelEndDoubleGunPrefabs.emplace_back([id](SceneObject& root) { BuildGunFacingBack(root, id); });
        controller._levelEndDoubleGunSprites.push_back(GunPicture(id));
    }
}

} // namespace

SceneObject& AddLevelEndGun(SceneObject& parent, LevelEndController& controller) {
    SceneObject& gun = parent.AddChild("Gun", GunStart);
    gun.transform.SetLocalScale(GunScale);
    // Reaches from y = -0.7 to 1.9 before scaling, which keeps it just clear of the ground at
    // -0.8.
    gun.Add<BoxCollider>(Vec3(1.25F, 2.6F, 4), Vec3(0, 0.6F, 0.4F)).SetTrigger(true);
    // Kinematic, so the steering moves it and no force does.
    gun.Add<Rigidbody>(Rigidbody::Kinematic);
    SceneObject& holder = gun.AddChild("Holder");
    AddCarriages(holder, controller);

    auto& movement = gun.Add<LevelEndMovement>();
    movement._speed = Use<LevelEndTuning>().gunSpeed;
    movement._baseClampValue = LaneHalfWidth;
    movement._forwardTransform = gun.AddChild("SteeringTarget").transform;
    movement._gunModelTransform = holder.transform;
    movement._levelEndCam = AddChaseCamera(gun);

    controller._levelEndMovement = movement;
    controller._levelEndShooter = AddShooter(gun);
    controller._levelEndCannon = AddCannon(gun);
    controller._levelEndIndicatorController = AddYearLabel(gun);
    // Under the holder, so the weapon tips together with its carriage.
    controller._gunModelParent = holder.AddChild("Weapon", {0, BoreY, 0}).transform;
    controller._newGunParticle = Effects::Add(gun, Effect::Upgrade, {.scale = 0.9F}, {0, BoreY, 0});
    SupplyModels(controller);
    return gun;
}

} // namespace bw
