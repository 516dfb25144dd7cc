/*
 * Assembles the formation that runs down the track, together with its camera and the pooled
 * objects it draws on. BuildFormation reads the tuning, hands builder functions to the pools, then
 * puts the steering, the shooters and the cameras in place. No bullet is placed here: the
 * formation starts with a count of 0, and the pools hold recipes and sizes. The pool and camera
 * singletons are dereferenced at once, so they must exist before the call.
 */
#include "content/run/Formation.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/Treasures.h"
#include "content/art/figure/CrowdFigure.h"
#include "content/art/ui/UiKit.h"
#include "content/run/RunTuning.h"
#include "content/run/Surroundings.h"
#include "core/Layers.h"
#include "core/environment/CameraManager.h"
#include "core/pools/BulletPool.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/ParticlePool.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "run/encounters/MobShooter.h"
#include "run/encounters/TimedBulletShooter.h"
#include "run/formation/CameraFollow_Trevane.h"
#include "run/formation/SnakeBoundary.h"
#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"

namespace bw {
namespace {

// Enough for a full grid of the widest and longest formation, with 80 to spare for bullets outside
// it.
constexpr int PooledBullets = SnakeController::MaxAllowedWidth * SnakeController::MaxAllowedLength + 80;
constexpr int PooledSubstitutes = 200;
constexpr int PooledCrowdMembers = 240;
constexpr int PooledEffects = 16;
constexpr float CrowdMemberScale = 0.6F;
/// From the outermost column's middle to the kerb.
constexpr float KerbClearance = 0.55F;

SnakeBody& BuildBullet(SceneObject& root) {
    root.name = "Bullet";
    root.SetLayer(Layers::FormationBullet);
    root.Add<MeshRenderer>(BulletMesh());
    // A trigger reports contacts without pushing bullets apart. The sphere spans heights 0.25 to
    // 0.75 above the bullet's foot.
    root.Add<SphereCollider>(0.25F, Vec3(0, 0.5F, 0)).SetTrigger(true);
    auto& trail = root.Add<TrailRenderer>();
    trail.time = 0.18F;
    trail.startWidth = 0.45F;
    // Off in the template, so that a bullet leaves no streak until something enables its trail.
    trail.SetEnabled(false);
    return root.Add<SnakeBody>();
}

// Differs from a pooled bullet by this flag alone, so a change to BuildBullet reaches both kinds.
void BuildSubstitute(SceneObject& root) {
    BuildBullet(root).isSubstitute = true;
}

void BuildCrowdMember(SceneObject& root) {
    BuildCrowdFigure(root);
    root.transform.SetLocalScale(CrowdMemberScale);
}

SnakeHead& BuildColumn(SceneObject& root) {
    root.name = "Column";
    root.SetLayer(Layers::FormationColumn);
    root.Add<SphereCollider>(0.4F, Vec3(0, 0.6F, 0)).SetTrigger(true);
    auto& column = root.Add<SnakeHead>();
    // Limits the column's rays to what it can stand on, so bullets and other columns cannot be
    // mistaken for ground. AddTrack puts its collider on the Ground layer for this.
    column._rayCastLayerMask = MaskOf(Layers::Ground, Layers::Platform);
    return column;
}

void FillPools() {
    BulletPool::Instance()->pool = {BuildBullet, PooledBullets};

    auto& objects = ObjectPool::Instance()->pools;
    objects[ObjectPool::CrowdMember] = {BuildCrowdMember, PooledCrowdMembers, {}};
    objects[ObjectPool::SubstituteBullet] = {BuildSubstitute, PooledSubstitutes, {}};

    auto& effects = ParticlePool::Instance()->pools;
    const auto fill = [&effects](ParticlePool::Entry entry, Effect effect, const EffectLook& look) {
        effects[entry] = {Effects::Reusable(effect, look), PooledEffects, {}};
    };
    fill(ParticlePool::CrowdHit, Effect::HitPuff, {1.1F, Palette::Red});
    fill(ParticlePool::WallHit, Effect::ToyPieces, {0.8F, Palette::Brick});
    fill(ParticlePool::MoneyPickup, Effect::Sparkle, {1, Palette::Green});
}

/// Keeps the outer columns on the track. An even number of them stands half a spacing left of the middle.
std::vector<Vec2> Boundaries(float columnSpacing) {
    std::vector<Vec2> limits;
    // Entry `columns - 1` holds the lowest and highest x for the formation's middle. With four
    // columns, two stand left and one right, so at a spacing of 0.5 the left limit moves in by 1
    // and the right one by 0.5.
    for (int columns = 1; columns <= SnakeController::MaxAllowedWidth; ++columns) {
        const int toTheLeft = columns / 2;
        const int toTheRight = columns - 1 - toTheLeft;
        limits.push_back(Vec2(toTheLeft, -toTheRight) * columnSpacing + Vec2(-1, 1) * (TrackHalfWidth - KerbClearance));
    }
    return limits;
}

void AddShooters(SceneObject& formation, const RunTuning& tuning) {
    // The last stop keeps the orange and drops only its alpha, so the tracer fades out without
    // changing hue.
    const Gradient tracer{{0, Palette::Yellow}, {0.4F, Palette::Orange}, {1, Palette::Orange.WithAlpha(0)}};
    const BulletFlight flight{tuning.flightSeconds, tuning.arc.x, tuning.arc.y, tracer};
    auto& shooter = formation.Add<MobShooter>();
    shooter.flight = flight;
    // Both rates receive intervals from the tuning, so a smaller number means faster fire.
    shooter._fireRate = tuning.shotInterval;
    shooter._fireRateCannon = tuning.cannonShotInterval;
    shooter._attackRange = tuning.attackRange;
    formation.Add<TimedBulletShooter>().flight = flight;
}

void AddSnake(SceneObject& formation, const RunTuning& tuning) {
    auto& snake = formation.Add<SnakeController>();
    snake._forwardTransform = formation.AddChild("SteeringTarget").transform;
    snake._speed = tuning.speed;
    snake._positionLerp = tuning.positionLerp;
    snake._rotationLerp = tuning.rotationLerp;
    snake._maxAngle = tuning.maxAngle;
    snake._distanceBetweenWidth = tuning.columnSpacing;
    snake._distanceBetweenLength = tuning.rowSpacing;
    snake._snakeHeadPrefab = BuildColumn;
    snake._snakeBoundary = formation.Add<SnakeBoundary>();
    // Must use the same spacing as _distanceBetweenWidth above, or the limits would no longer
    // match where the outer columns stand.
    snake._snakeBoundary->_boundaries = Boundaries(tuning.columnSpacing);

    const Ui::SignView sign = Ui::AddSign(formation, {0, 3.5F, 0.4F}, {3.2F, 1.9F}, "0", Palette::Blue, true);
    // Keeps the count readable when bullets or scenery come between it and the camera.
    sign.object.GetInChildren<Drawable>()->drawOnTop = true;
    snake._countSign = sign.object.transform;
    snake._countLabel = sign.label;
    snake._countSprite = sign.back;

    // Thin, so that of two gates side by side the formation takes the one that its middle passes through.
    formation.SetLayer(Layers::Formation);
    formation.Add<BoxCollider>(Vec3(0.1F, 2, 0.1F), Vec3(0, 1, 0)).SetTrigger(true);
}

void AddCamera(SceneObject& root, const RunTuning& tuning) {
    auto& shot = root.AddChild("RunnerCamera", tuning.cameraOffset, {tuning.cameraPitch, 0, 0}).Add<VirtualCamera>();
    shot.lens.fieldOfView = tuning.fieldOfView;
    // A tall screen sees more of the track ahead, rather than of the track behind the formation. The focus is a little
    // short of the formation's head, among the rows that trail it towards the camera.
    constexpr float AmongTheRows = 0.85F;
    // The dot product is the formation's depth along the view direction, not its straight
    // distance. With a pitch of 0 and an offset of {0, 5, -10}, the height drops out, the depth is
    // 10 and the focus lies at 8.5.
    shot.bottomFocus = AmongTheRows * glm::dot(-tuning.cameraOffset, Euler(tuning.cameraPitch, 0, 0) * Axis::Forward);
    CameraManager::Instance()->_runnerCamera = shot;

    // On an object of its own, since the shot is switched off while the merge table is shown.
    auto& follow = root.AddChild("CameraFollow").Add<CameraFollow_Trevane>();
    follow._runnerVCam = shot;
    follow._lerpAmount = tuning.sidewaysRate;
    follow._verticalFovMax = tuning.fieldOfViewMax;
    follow._verticalFovTime = tuning.fieldOfViewSeconds;
}

} // namespace

// The camera hangs on the root beside the formation, so it does not inherit the formation's
// movement and turning; CameraFollow_Trevane gets the shot to steer instead.
void BuildFormation(SceneObject& root) {
    const RunTuning& tuning = Use<RunTuning>();
    FillPools();
    SceneObject& formation = root.AddChild("Formation");
    AddSnake(formation, tuning);
    AddShooters(formation, tuning);
    AddCamera(root, tuning);
}

} // namespace bw
