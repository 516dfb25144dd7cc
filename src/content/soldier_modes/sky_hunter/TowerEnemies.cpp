/*
 * Furnishes a tower storey with its enemies and explosive barrels. `AddTowerEnemy` creates the
 * body, lets `AddMiniGiant` or `AddBoss` turn it into a figure with a `SkyHunterEnemy` on it, and
 * then sets up through that base class what the kinds have in common. The figure has to come
 * first, because the later steps require its rig and its health on the body. A separate
 * initializer object on the storey is given the finished enemy. Barrels share only the sight mask
 * with the enemies.
 */
#include "content/soldier_modes/sky_hunter/TowerEnemies.h"

#include "content/art/Models.h"
#include "content/art/figure/Figure.h"
#include "content/soldier_modes/framework/Breakables.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "core/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/sky_hunter/SkyHunterBoss.h"
#include "soldier_modes/sky_hunter/SkyHunterEnemyBullet.h"
#include "soldier_modes/sky_hunter/SkyHunterEnemyInitializer.h"
#include "soldier_modes/sky_hunter/SkyHunterMiniGiant.h"
#include "soldier_modes/sky_hunter/SkyHunterTnt.h"

namespace bw {
namespace {

/// Walls block the view; windows whose floor has started do not.
constexpr LayerMask SightMask = MaskOf(DefaultLayer, Layers::Player);
constexpr float MiniGiantScale = 1.45F;
// A storey is 13 high, so a boss inside one has to be smaller than a boss on the open roof.
constexpr float IndoorBossScale = 1.95F;
constexpr float RoofBossScale = 2.6F;
// This and the boss's interval both end up in `_shootDelay`, where a boss gets half the mini
// giant's value.
constexpr float MiniGiantAimSeconds = 0.5F;
constexpr float BossShotInterval = 0.25F;
/// Well short of the floor above.
constexpr float BlastRadius = 9;

// Passed as a function to `_bulletPrefab`, so it has to dress a bare root completely and return
// the bullet component.
SkyHunterEnemyBullet& BuildEnemyBullet(SceneObject& root) {
    AddTracer(root, {Palette::Red, 0.4F});
    AddShotTrigger(root);
    return root.Add<SkyHunterEnemyBullet>();
}

/// In the place of a rifle, and as long.
void PaintCannon(MeshBuilder& m) {
    using namespace Palette;
    m.Metal(Charcoal).Box({}, {0.2F, 0.45F, 0.24F}).Tube({0, 0.45F, -0.7F}, {0, 0.4F, 2}, 0.4F, 0.3F);
    // The flared mouth starts at z 1.8, inside the barrel that ends at z 2, so that no gap shows
    // between them.
    m.Tube({0, 0.4F, 1.8F}, {0, 0.38F, 2.4F}, 0.3F, 0.52F).Ball({0, 0.45F, -0.7F}, 0.42F);
    m.Metal(Amber).Row(2, {0, 0, 1.1F}, [&] { m.Disc({0, 0.43F, 0.2F}, Axis::Z, 0.43F, 0.2F); });
}

SkyHunterEnemy& AddMiniGiant(SceneObject& body) {
    BuildEnemy(body, {.kind = EnemyKind::MiniGiant, .scale = MiniGiantScale}).rig.animator->Play("look_around");
    auto& giant = body.Add<SkyHunterMiniGiant>();
    giant._searchPlayerLayer = SightMask;
    giant._shootDelay = MiniGiantAimSeconds;
    return giant;
}

/// He carries his cannon on his back until he is woken.
SkyHunterEnemy& AddCannonBoss(const FigureRig& rig) {
    auto& boss = rig.object.Add<SkyHunterBoss>();
    boss._weaponPos = rig.rightHand;
    // The weapon is found as the muzzle's parent. The muzzle therefore moves with it when it is
    // hung elsewhere, and `_shootPos` stays valid.
    boss._weapon = rig.muzzle->Parent();
    boss._weapon->object.Require<MeshRenderer>().mesh = CachedMesh("sky_hunter/cannon", PaintCannon);
    // The position and angles below are relative to the chest, so they have to be set after the
    // change of parent.
    boss._weapon->SetParent(rig.joints[FigureJoint::Chest], false);
    boss._weapon->SetLocalPosition({-0.3F, 0.3F, -0.7F});
    boss._weapon->SetLocalEulerAngles({-55, 90, 0});
    rig.animator->AddState(FigureState("idle", FigureClip::GiantIdle));
    return boss;
}

SkyHunterEnemy& AddBoss(SceneObject& body, const TowerEnemyPlan& plan, float scale) {
    const bool isMilitary = plan.kind == TowerEnemyKind::MilitaryBoss;
    // The plain boss is built as the mini giant's kind, only larger and with the plan's health.
    // The military boss is an officer and keeps the weapon that he is built with.
    const EnemyFigure figure = BuildEnemy(
        body, {.kind = isMilitary ? EnemyKind::Officer : EnemyKind::MiniGiant, .scale = scale, .health = plan.health});
    SkyHunterEnemy& boss = isMilitary ? body.Add<SkyHunterMilitaryBoss>() : AddCannonBoss(figure.rig);
    boss._shootDelay = BossShotInterval;
    // With a health of his own he takes no stats from his initializer.
    boss.Damage = plan.damage;
    return boss;
}

} // namespace

void AddTowerEnemy(SceneObject& storey, const TowerEnemyPlan& plan, bool isOnRoof) {
    // The direction is his own position less three units of Forward. At the storey's origin only
    // the minus Forward part is left, while ten units to the side the sideways part outweighs it
    // and he faces mostly outwards. A height other than 0 in `plan.at` would tilt him.
    SceneObject& body = storey.AddChild("Enemy", plan.at);
    // Those near a window look out of it, and the rest towards the coming helicopter.
    body.transform.SetLocalRotation(LookRotation(plan.at - Axis::Forward * 3.0F));
    SkyHunterEnemy& enemy = plan.kind == TowerEnemyKind::MiniGiant
                                ? AddMiniGiant(body)
                                : AddBoss(body, plan, isOnRoof ? RoofBossScale : IndoorBossScale);
    enemy._shootPos = body.Require<FigureRig>().muzzle;
    // Hangs on the muzzle, so `_shootPos` must already be set.
    enemy._muzzleParticle = Effects::Add(enemy._shootPos->object, Effect::MuzzleFlash);
    enemy._warningParticle = Effects::Add(body, Effect::Alert, {.scale = 0.8F}, {0, 7.2F, 0});
    // Without this the alert could stay lit over a dead enemy. The subscription belongs to the
    // enemy, and the captured mark hangs on the same body.
    body.Require<EnemyHealth>().OnEnemyDie.Subscribe(
        &enemy, [&mark = enemy._warningParticle->object] { mark.SetActive(false); });
    enemy._bulletPrefab = BuildEnemyBullet;
    enemy._hitChance = plan.hitChance;

    auto& initializer = storey.AddChild("EnemyInitializer").Add<SkyHunterEnemyInitializer>();
    initializer.EnemyController = enemy;
    // This is how a mini giant gets his damage; a boss already had his set in `AddBoss`.
    initializer._baseDamage = plan.damage;
    if (plan.peek) {
        initializer._showPeek = true;
        // The point is a child of the storey and not of the enemy, so it stays put when he moves
        // towards it.
        initializer._jumpPos = storey.AddChild("PeekPoint", *plan.peek).transform;
    }
}

void AddTowerBarrel(SceneObject& storey, Vec3 at) {
    SceneObject& barrel = storey.AddChild("Barrel", at);
    barrel.AddChild("Eye", {0, 4, 0});
    DressBarrel(barrel.Add<TNT>())._explosiveRadius = BlastRadius;
    barrel.Add<SkyHunterTnt>()._searchPlayerLayer = SightMask;
}

} // namespace bw
