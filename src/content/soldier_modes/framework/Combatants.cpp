/*
 * Assembles what the missions share: enemy figures with health, ragdoll and health bar, the look
 * of bullets, and rotors that can spin. Each function adds components to an object that the caller
 * has made and returns references to them, so that the mission can attach its own controller. The
 * constants for a figure's body and bar are local and grow with its root: at the usual scale of
 * 1.25 the bar hangs at 6.2 * 1.25 = 7.75.
 */
#include "content/soldier_modes/framework/Combatants.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Models.h"
#include "content/art/figure/Figure.h"
#include "content/art/figure/Ragdoll.h"
#include "content/art/ui/UiKit.h"
#include "content/art/vehicles/Helicopter.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/framework/aiming/PropellerRotate.h"
#include "soldier_modes/framework/damage/EnemyExplodeDamageReceiver.h"
#include "soldier_modes/framework/damage/EnemyGroundCheck.h"
#include "soldier_modes/framework/damage/EnemyRagdoll.h"
#include "soldier_modes/framework/damage/SoldierBullet.h"
#include "soldier_modes/framework/hud/EnemyHealthBar.h"
#include "soldier_modes/framework/mission/EnemyController.h"

namespace bw {
namespace {

constexpr float FigureHeight = 5.2F;
constexpr float BodyRadius = 1.3F;
constexpr float BarHeight = 6.2F;
constexpr float LargeWeaponScale = 1.5F;
/// Keeps the longer stock out of the shoulder.
constexpr Vec3 LargeWeaponShift{0.1F, 0, 0.4F};
constexpr float KillPuffScale = 1.5F;
constexpr float ShotRadius = 0.25F;

void AddBlastBody(SceneObject& root, EnemyHealth& health) {
    root.SetLayer(Layers::Enemy);
    // The capsule is raised by half its height because the figure's origin is at its feet. As a
    // trigger it is found by blasts without pushing anything.
    Collider& body = root.Add<CapsuleCollider>(BodyRadius, FigureHeight, Vec3(0, FigureHeight / 2, 0)).SetTrigger(true);
    health.OnEnemyDie.Subscribe(&body, [&body] { body.SetEnabled(false); });
    root.Add<EnemyExplodeDamageReceiver>();
}

} // namespace

EnemyKind ReadEnemyLook(const DataNode& entry) {
    // The order must match the names in the next line, since the choice comes back as an index.
    constexpr std::array Looks{EnemyKind::Rifleman, EnemyKind::Marksman, EnemyKind::Heavy, EnemyKind::Officer};
    return Looks.at(entry.Choice<std::size_t>("look", {"Rifleman", "Marksman", "Heavy", "Officer"}, 0));
}

EnemyFigure BuildEnemy(SceneObject& root, const EnemyOptions& options) {
    FigureRig& rig = BuildEnemyFigure(root, options.kind);
    root.transform.SetLocalScale(options.scale);
    auto& health = root.Add<EnemyHealth>();
    // What counts is whether a value was given, so a health of 0 is still set and not replaced by
    // the type's.
    if (options.health) {
        health.SetHealth(*options.health);
    } else {
        root.Add<EnemyTypeHolder>();
    }
    AddBlastBody(root, health);
    if (options.canFall) {
        root.Add<EnemyGroundCheck>();
    }

    AddRagdoll(rig);
    auto& ragdoll = root.Add<EnemyRagdoll>();
    // The puff is given the figure's scale explicitly, 1.5 * 1.25 = 1.875 by default, to stay in
    // proportion to the body.
    ragdoll.bloodParticle =
        Effects::OneShot(Effect::HitPuff, {.scale = KillPuffScale * options.scale, .color = Palette::Red});
    ragdoll.SetRagdoll();
    return {rig, health, ragdoll, AddEnemyHealthBar(root, BarHeight)};
}

EnemyHealthBar& AddEnemyHealthBar(SceneObject& root, float height, float width) {
    const Ui::HealthBarView view = Ui::AddHealthBar(root, {0, height, 0}, width);
    auto& bar = root.Add<EnemyHealthBar>();
    bar._healthBar = view.fill;
    bar._healthBarParent = view.object;
    return bar;
}

// The slug's mesh is white and of a fixed size, so all tracers share it; radius and colour are
// applied to the object and its renderer instead. The slug lies behind the origin, which puts its
// nose at the bullet's own position.
TrailRenderer& AddTracer(SceneObject& root, const TracerLook& look) {
    SceneObject& slug = root.AddChild("Slug");
    slug.transform.SetLocalScale(look.radius);
    MeshRenderer& shape = AddMesh(slug, "mission/tracer", [](MeshBuilder& m) {
        m.Glow(Palette::White).Sides(6).Capsule({0, 0, -4}, {}, 0.6F, 1);
    });
    shape.color = Palette::Lighter(look.color, 0.15F);
    shape.castShadows = false;

    auto& trail = root.Add<TrailRenderer>();
    trail.time = look.trailSeconds;
    trail.startWidth = 2 * look.radius;
    // Fades to the same colour at zero alpha, so the tail thins out without changing hue.
    trail.colorGradient = {{0, look.color}, {1, look.color.WithAlpha(0)}};
    return trail;
}

void DressBullet(SoldierBullet& bullet, const TracerLook& look, Effect impact, float impactScale) {
    bullet._trailRenderer = AddTracer(bullet.object, look);
    bullet._impactParticle = Effects::Add(bullet.object, impact, {.scale = impactScale});
    bullet._impactParticle->destroyWhenDone = true;
}

// Scales the hand and with it whatever it holds. Both values are set outright, so a second call
// changes nothing, but any earlier offset of the hand is lost.
void EnlargeWeapon(const SceneObject& soldier) {
    Transform& hand = *soldier.Require<FigureRig>().rightHand;
    hand.SetLocalScale(LargeWeaponScale);
    hand.SetLocalPosition(LargeWeaponShift);
}

void AddShotTrigger(SceneObject& root) {
    root.SetLayer(Layers::MissionShot);
    root.Add<SphereCollider>(ShotRadius).SetTrigger(true);
}

std::vector<Ref<PropellerRotate>> AddPropellers(const HelicopterParts& helicopter) {
    auto& tail = helicopter.tailRotor.Add<PropellerRotate>();
    // The tail rotor turns about x, across the helicopter; the main rotor keeps the component's
    // own axis.
    tail._axis = {360, 0, 0};
    return {helicopter.mainRotor.Add<PropellerRotate>(), tail};
}

} // namespace bw
