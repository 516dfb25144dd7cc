/*
 * Builds the four encounters of a run: a crowd, a wall, a tower and a cannon. The helpers at the
 * top make meshes, sprites and small shared objects, while each Build function adds the
 * encounter's component, hands it the piece's count and the transforms, signs and effects it works
 * with, and adds the trigger that the formation runs into. The formation comes from -z, so
 * triggers and targets lie on that side. Tower and cannon call StandAside first, because it moves
 * the root that all their later offsets are measured from.
 */
#include "content/art/Effects.h"
#include "content/art/Models.h"
#include "content/art/ui/UiKit.h"
#include "content/run/RunTuning.h"
#include "content/run/Surroundings.h"
#include "content/run/pieces/PieceBuilders.h"
#include "core/Layers.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Cached.h"
#include "engine/ui/SpriteRenderer.h"
#include "run/encounters/CrowdMovement.h"
#include "run/encounters/RunnerCannon.h"
#include "run/encounters/RunnerTower.h"
#include "run/encounters/Wall.h"

#include <fmt/format.h>

namespace bw::Pieces {
namespace {

using namespace Palette;

constexpr Vec2 SignSize{4.2F, 2.5F};

// Ground area for one runner. CrowdPlaces turns the total into the two half-axes of an oval, so a
// larger value spreads the crowd without changing its number.
constexpr float RoomPerRunner = 2.6F;

constexpr int WallCourses = 4;
constexpr float CourseHeight = 1.1F;
/// The formation needs longer, and so more room, to bring a stronger wall down.
constexpr float WallLeadIn = 17;
constexpr float WallLeadInPerHit = 0.2F;

/// Towers and cannons stand on a bastion beside the track.
constexpr float BastionX = TrackHalfWidth + 2.6F;
constexpr float TowerHeight = 9;
// Half-axes of the oval range, across and along the track. The sprite and the collider are both
// made from it, so what is drawn and what is triggered stay the same.
constexpr Vec2 TowerRange{10, 22};
/// Towards the formation, so that the tower is still in the picture when it falls.
constexpr Vec3 TowerRangeCenter{0, 0, -10};

// Distance from the cannon back to the near edge of its pad. With a pad depth of 9 the pad's
// centre is at z = 4.5 - 30 = -25.5, so it covers -30 to -21.
constexpr float CannonLeadIn = 30;
constexpr float CannonPadDepth = 9;
constexpr int CannonBarrels = 8;
/// How far along the track the ball has come when it has crossed it.
constexpr float CannonReach = 44;

Ui::SignView AddCountSign(SceneObject& parent, Vec3 position, Color color = Red) {
    return Ui::AddSign(parent, position, SignSize, "", color, true);
}

/// An oval of sunflower seeds no wider than the lane, nearest first.
std::vector<Vec3> CrowdPlaces(const TrackPiece& piece) {
    // About 137.5 degrees in radians. Turning by this angle from one seed to the next keeps the
    // places from lining up in spokes.
    constexpr float GoldenAngle = 2.39996F;
    const auto count = static_cast<float>(piece.count);
    // Already divided by Pi, so this is the product of the oval's two half-axes rather than its
    // area.
    const float area = count * RoomPerRunner / Pi;
    // The lane limits the half-width, and the length, area / across, makes up for it. For 20
    // runners the product is 16.6: a wide lane gives 5.3 across and 3.1 along, while a lane 8 wide
    // gives 3.5 across and 4.7 along.
    const float across = std::min(piece.width / 2 - 0.5F, 1.3F * std::sqrt(area));
    std::vector<Vec3> places;
    for (int i = 0; i < piece.count; ++i) {
        // The square root keeps the density even from the middle to the rim. The half step holds
        // the last place just inside the rim: 0.987 of the way out for 20 runners.
        const float reach = std::sqrt((static_cast<float>(i) + 0.5F) / count);
        const float angle = GoldenAngle * static_cast<float>(i);
        places.emplace_back(piece.x + across * reach * std::cos(angle), 0, area / across * reach * std::sin(angle));
    }
    // BuildCrowd relies on this order when it takes the last place as the back row.
    std::ranges::sort(places, {}, [](Vec3 place) { return place.z; });
    return places;
}

// Fits whole bricks about 2 wide into the wall by stretching them: a width of 9 gives 4 bricks of
// 2.25. The width has to be at least 2, or there is no brick to divide by.
void Bricks(MeshBuilder& m, float width) {
    const int perCourse = static_cast<int>(width / 2);
    const float brick = width / static_cast<float>(perCourse);
    for (int course = 0; course < WallCourses; ++course) {
        // Odd courses shift by half a brick and get one brick more, and the clamps below cut both
        // ends flush. At width 9 the first brick of such a course runs from 0 to 1.125 and the
        // fifth from 7.875 to 9.
        const float stagger = course % 2 == 0 ? 0 : brick / 2;
        for (int i = 0; i < perCourse + course % 2; ++i) {
            const float from = std::max(0.0F, static_cast<float>(i) * brick - stagger);
            const float to = std::min(width, static_cast<float>(i + 1) * brick - stagger);
            m.Paint(std::array{Brick, Copper, Lighter(Brick, 0.15F)}[(i + course * 2) % 3]);
            m.Box({(from + to - width) / 2, (static_cast<float>(course) + 0.5F) * CourseHeight, 0},
                  {to - from - 0.1F, CourseHeight - 0.1F, 2});
        }
    }
    // A core a little smaller than the bricks on every side, which fills the 0.1 joints between
    // them.
    m.Paint(Cream).Box({0, WallCourses * CourseHeight / 2, 0}, {width - 0.2F, WallCourses * CourseHeight - 0.2F, 1.8F});
}

// The cone ends at y = -0.2 and the slab on it at 0.5, the height at which BuildTower and
// BuildCannon set down what stands here.
void Bastion(MeshBuilder& m) {
    m.Flat().Sides(10).Paint(Concrete).Cone({0, SeaLevel - 0.2F, 0}, 3.9F, -SeaLevel, 3.1F);
    m.Paint(Silver).Cylinder({0, -0.2F, 0}, 3.3F, 0.7F);
}

void Tower(MeshBuilder& m) {
    constexpr float Deck = TowerHeight - 2;
    m.Flat().Sides(10).Paint(Cream).Cone({}, 2.4F, Deck, 1.9F);
    // The radii follow the taper of the shaft and stay about 0.05 outside it. Change the shaft's
    // cone and these bands have to change too, or they sink into it.
    m.Paint(Red).Cone({0, 1.2F, 0}, 2.36F, 1, 2.29F).Cone({0, 5, 0}, 2.09F, 1, 2.02F);
    m.Paint(Ink).Around(5, Axis::Y, [&] { m.Box({0, 3.6F, -2.05F}, {0.6F, 1.3F, 0.3F}); });
    m.Paint(Maroon).Cone({0, Deck - 0.6F, 0}, 1.9F, 0.8F, 2.7F).Paint(Red).Cylinder({0, Deck + 0.2F, 0}, 2.7F, 0.7F);
    m.Around(8, Axis::Y, [&] { m.Box({0, Deck + 1.3F, 2.3F}, {1.1F, 0.8F, 0.6F}); });
    m.Smooth().Metal(Gunmetal).Dome({0, Deck + 0.9F, 0}, {1.5F, 1.6F, 1.5F});
    m.MirrorX([&] { m.Tube({0.45F, Deck + 1.9F, 0}, {0.45F, Deck + 2.1F, -3.2F}, 0.25F); });
}

/// A faint white disc with a bold rim: only its left part, which lies on the deck when the tower stands on the right.
SpritePtr RangeSprite() {
    constexpr int Size = 256;
    return Sprite::Painted(Size, Size, [] {
        constexpr int Middle = Size / 2;
        // First pixel column that is left clear. The deck's edge is 2.6 from the tower's centre,
        // and the half-width of the range is 10, so it is 128 * (1 - 0.26), cut to 94.
        constexpr int OnDeck = static_cast<int>(Middle * (1 - (BastionX - TrackHalfWidth) / TowerRange.x));
        Image image(Size, Size);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // Pixels inward from the rim. The rim is one pixel short of the image's edge, so
                // its soft border is not cut off; the alpha drops from 0.9 to 0.3 between 5 and 6
                // pixels in.
                const float inside = Size / 2.0F - 1 - glm::distance(Vec2(x, y) + 0.5F, Vec2(Size / 2.0F));
                const float alpha = x < OnDeck ? Clamp01(inside) * Lerp(0.9F, 0.3F, inside - 5) : 0;
                image.At(x, y) = Pixel::From(White.WithAlpha(alpha));
            }
        }
        return image;
    });
}

void CannonCarriage(MeshBuilder& m) {
    m.Paint(Blue).Taper({0, 1.1F, -0.5F}, {2.2F, 1.3F, 3.8F}, {0.9F, 0.6F});
    m.Sides(12).MirrorX([&] {
        m.Paint(Wood).Disc({1.45F, 1.3F, 0}, Axis::X, 1.3F, 0.45F, 0.12F);
        m.Metal(Brass).Disc({1.5F, 1.3F, 0}, Axis::X, 0.45F, 0.7F);
    });
}

void CannonBarrel(MeshBuilder& m) {
    m.Sides(12).Metal(Navy).Lathe({}, Axis::Z, {{0, -2.2F}, {0.9F, -1.9F}, {1.25F, -1}, {0.95F, 3}});
    m.Metal(Brass).Disc({0, 0, 3}, Axis::Z, 1.2F, 0.6F, 0.15F).Disc({0, 0, 0.2F}, Axis::Z, 1.27F, 0.4F);
    m.Ball({0, 0, -2.35F}, 0.4F).Paint(Ink).Disc({0, 0, 3.3F}, Axis::Z, 0.8F, 0.06F);
}

/// Marks the part of the lane in which the formation starts to load the cannon.
void CannonPad(MeshBuilder& m) {
    constexpr float Width = TrackHalfWidth - 1.6F;
    // The three layers differ in height, 0.06, 0.1 and 0.14, so that their top faces do not
    // flicker against each other.
    m.Paint(Navy).Box({}, {Width, 0.06F, CannonPadDepth});
    m.Paint(Lighter(Blue, 0.3F)).Box({}, {Width - 0.6F, 0.1F, CannonPadDepth - 0.6F});
    m.Paint(Brass).Row(3, {1.7F, 0, 0}, [&] {
        m.Extrude({-1.7F, 0, 0}, Axis::Y, {{-0.6F, -2.6F}, {-0.6F, 1}, {0, 3}, {0.6F, 1}, {0.6F, -2.6F}}, 0.14F);
    });
}

SharedClip CannonKick() {
    AnimationClip kick{.length = 0.4F};
    // Squashes the barrel along its length, overshoots the other way and ends at scale one, so the
    // barrel is left in its true shape.
    kick.Track("").scales = {
        {0, Vec3(1)}, {0.06F, {1.35F, 1.35F, 0.75F}}, {0.16F, {0.9F, 0.9F, 1.2F}}, {0.4F, Vec3(1)}};
    return std::make_shared<const AnimationClip>(std::move(kick));
}

// The trigger, 1.4 in radius, is larger than the visible ball of 1.1. The body is kinematic, so
// forces and gravity do not move it, and the ball starts out inactive.
Rigidbody& AddCannonball(SceneObject& root, Vec3 position) {
    const auto recipe = [](MeshBuilder& m) { m.Sides(12).Metal(Charcoal).Ball({}, 1.1F); };
    SceneObject& ball = AddModel(root, "run/cannonball", recipe, position);
    ball.SetLayer(Layers::Cannonball);
    ball.Add<SphereCollider>(1.4F).SetTrigger(true);
    ball.Add<RunnerCannonBullet>().destroyParticle = Effects::OneShot(Effect::Explosion, {0.55F, {}});
    ball.SetActive(false);
    return ball.Add<Rigidbody>(Rigidbody::Kinematic);
}

/// Moves the piece onto a bastion on its side of the track, and returns that side: -1 or 1.
float StandAside(SceneObject& root, const TrackPiece& piece) {
    // Only the sign of the piece's x counts, as the root's position is replaced below. A piece at
    // x = 0 goes to the right.
    const float side = piece.x < 0 ? -1 : 1;
    root.transform.SetLocalPosition({side * BastionX, 0, piece.z});
    AddModel(root, "run/bastion", Bastion);
    return side;
}

} // namespace

void BuildCrowd(SceneObject& root, const TrackPiece& piece) {
    const RunTuning& tuning = Use<RunTuning>();
    auto& crowd = root.Add<CrowdMovement>();
    crowd.crowdSize = piece.count;
    crowd.samplePoints = CrowdPlaces(piece);
    crowd.maxSpeed = tuning.crowdSpeed;
    crowd.triggerDistance = tuning.crowdSightDistance;
    crowd.target = root.AddChild("Target").transform;
    // Hung on the target, so that it moves along with it, above the back row. This needs at least
    // one place, and so a count of 1 or more.
    const Ui::SignView sign = AddCountSign(crowd.target->object, {0, 5.6F, crowd.samplePoints.back().z});
    crowd.countSign = sign.object;
    crowd.countLabel = sign.label;
    // Shifted back by half its depth, so that the box ends at the crowd's origin and reaches the
    // whole alarm distance towards the formation.
    AddFormationTrigger(root, {piece.width, tuning.crowdAlarmDistance}, {0, 0, -tuning.crowdAlarmDistance / 2});
}

void BuildWall(SceneObject& root, const TrackPiece& piece) {
    auto& wall = root.Add<Wall>();
    wall._count = piece.count;
    // The pivot's z points up, so that the wall is worn down rather than thin.
    wall._pivotTransform = root.AddChild("Pivot", {}, {-90, 0, 0}).transform;
    // Turns the bricks back by the pivot's 90 degrees, so that the wall stands upright while the
    // pivot's z scales its height.
    const auto recipe = [&piece](MeshBuilder& m) { m.At({}, {90, 0, 0}, [&] { Bricks(m, piece.width); }); };
    AddMesh(wall._pivotTransform->object, fmt::format("run/wall/{}", piece.width), recipe);
    wall.ShootTarget = root.AddChild("Target", {0, 1.8F, -1}).transform;
    // On its face, where it does not hide a gate that the wall guards.
    wall._countLabel = Ui::AddSign(root, {0, 2.6F, -1.8F}, SignSize * 1.15F, "", Gunmetal).label;

    const float leadIn = WallLeadIn + WallLeadInPerHit * static_cast<float>(piece.count);
    AddFormationTrigger(root, {piece.width, leadIn}, {0, 0, -leadIn / 2});
}

void BuildTower(SceneObject& root, const TrackPiece& piece) {
    const float side = StandAside(root, piece);
    auto& tower = root.Add<RunnerTower>();
    tower.requiredBullet = piece.count;
    // The shooting point and the sign are children of this model and sink with it.
    tower.towerTransform = AddModel(root, "run/tower", Tower, {0, 0.5F, 0}).transform;
    tower.shootingPoint = tower.towerTransform->object.AddChild("Target", {0, TowerHeight - 1, 0}).transform;
    // A child of the root, not of the tower, so that the goal stays put while the tower moves. At
    // -6.5 the tower's deck, 7 above its foot, is level with the bastion's top at 0.5.
    tower.endPosition = root.AddChild("Sunk", {0, 2.5F - TowerHeight, 0}).transform;
    // Over the track's side of it, where it stays in the picture for longer.
    tower.requiredBulletLabel = AddCountSign(tower.towerTransform->object, {-2 * side, TowerHeight + 2.6F, 0}).label;

    ParticleSystem& dust = Effects::Add(root, Effect::Smoke, {1.8F, Sand});
    // Activating the object is what starts the smoke, so it has to be inactive until then.
    dust.playOnEnable = true;
    dust.object.SetActive(false);
    tower.dustParticle = dust.object;

    // Laid flat just above the deck. The yaw is 0 for a tower on the right and 180 for one on the
    // left, which turns the painted part of the sprite towards the track.
    SceneObject& range = root.AddChild("Range", TowerRangeCenter + Axis::Up * 0.08F, {90, 90 - 90 * side, 0});
    tower.range = range.Add<SpriteRenderer>(Cached("run/range", RangeSprite), TowerRange * 2.0F, Red);

    // A ring of 18 points on the oval, each doubled 2 units higher, gives the collider the shape
    // of the range. AddFormationTrigger makes only boxes, so the layer and trigger flag are set by
    // hand.
    std::vector<Vec3> rim;
    for (int degrees = 0; degrees < 360; degrees += 20) {
        const Vec3 point =
            Euler(0, static_cast<float>(degrees), 0) * Axis::Forward * Vec3(TowerRange.x, 0, TowerRange.y);
        rim.insert(rim.end(), {TowerRangeCenter + point, TowerRangeCenter + point + Axis::Up * 2.0F});
    }
    root.SetLayer(Layers::FormationTrigger);
    root.Add<MeshCollider>(rim).SetTrigger(true);
}

void BuildCannon(SceneObject& root, const TrackPiece& piece) {
    const float side = StandAside(root, piece);
    AddModel(root, "run/bastion", Bastion, {0, -0.02F, -4});
    // From the cannon to the mirrored spot beyond the other edge of the track, further along it.
    // The aim, the barrels and the end point all derive from this vector.
    const Vec3 across(-side * 2 * BastionX, 0, CannonReach);
    // Share of the way at which the ball is 1.1 inside the track's edge, just enough for a barrel
    // of radius 1 to stand on the deck. The line ends the same distance from the far edge.
    const float edge = (BastionX - TrackHalfWidth + 1.1F) / (2 * BastionX);
    AddBarrels(root, piece, across * edge, across * (1 - edge), CannonBarrels);
    // Relative to the root beside the track, this puts the pad on the cannon's half of the lane,
    // 0.4 outward from the middle of that half.
    const Vec3 pad(-side * (BastionX - TrackHalfWidth / 2 - 0.4F), 0, CannonPadDepth / 2 - CannonLeadIn);
    AddModel(root, "run/cannon_pad", CannonPad, pad);

    auto& cannon = root.AddChild("Cannon", {0, 0.5F, 0}).Add<RunnerCannon>();
    // The carriage alone is turned to face along the ball's path. The sign and the trigger hang on
    // the unturned cannon object, so their offsets stay aligned with the track.
    const float yaw = std::atan2(across.x, across.z) * Rad2Deg;
    SceneObject& carriage = AddModel(cannon.object, "run/cannon", CannonCarriage, {}, {0, yaw, 0});
    SceneObject& barrel = AddModel(carriage, "run/cannon_barrel", CannonBarrel, {0, 2.4F, 0});
    cannon.animation = barrel.Add<ClipPlayer>(Cached("run/cannon_kick", CannonKick));
    cannon.muzzleFlash = Effects::Add(carriage, Effect::MuzzleFlash, {3, {}}, {0, 2.4F, 3.4F});
    const Ui::SignView sign = AddCountSign(cannon.object, {0, 6.4F, 0}, Amber);
    cannon.sign = sign.object;
    cannon.requiredBulletLabel = sign.label;
    cannon.requiredBullet = piece.count;
    cannon.moveDuration = 0.7F;
    // The ball and its end point are both children of the root, so the kick and the turn of the
    // carriage do not affect them.
    cannon.bulletRb = AddCannonball(root, {0, 2.7F, 0});
    cannon.bulletEndPoint = root.AddChild("EndPoint", across + Axis::Up).transform;
    AddFormationTrigger(cannon.object, {TrackHalfWidth - 1, CannonPadDepth}, pad);
}

} // namespace bw::Pieces
