/*
 * Describes each move as a function from a phase to a `FigurePose` and samples it into keyframed
 * clips. A few base poses are shifted by helpers such as `Breathing` and `Striding`, or joined by
 * `Through`. `MoveOf` pairs a clip with its function, length and looping; `Bake` solves the
 * sampled poses into joint turns, and a cache shares the result. `PoseOf` skips the baking and
 * calls the function directly. A looping move must give the same pose at phases 0 and 1, so its
 * waves run through whole cycles.
 */
#include "content/art/figure/FigureClips.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/scene/Cached.h"

namespace bw {
namespace {

constexpr float KeysPerSecond = 30;

// Takes whole turns, not radians: 0.25 gives the peak of 1, and adding 1 changes nothing.
float Wave(float phase) {
    return std::sin(phase * 2 * Pi);
}

struct PoseKey {
    float phase;
    FigurePose pose;
};

/// Eases from each key to the next.
FigurePose Through(float phase, std::initializer_list<PoseKey> keys) {
    // Keys must be in rising order of phase and there must be at least one. Before the first key
    // both ends of the mix are the first pose, so it holds, as `LobbyIdle` relies on up to 0.25;
    // after the last key the last pose holds. In `Fire`, phase 0.1 lies halfway to the key at 0.2
    // and gives half the recoil.
    const PoseKey* last = keys.begin();
    for (const PoseKey& next : keys) {
        if (phase < next.phase) {
            return Mix(last->pose, next.pose, glm::smoothstep(last->phase, next.phase, phase));
        }
        last = &next;
    }
    return last->pose;
}

// Adds to the given pose, so it works on top of any stance. The shifted phases keep chest, head
// and hand from moving in step with the hips, and the head's opposite sign offsets much of the
// chest's rocking.
FigurePose Breathing(FigurePose pose, float phase) {
    pose.hips.y += 0.025F * Wave(phase) - 0.02F;
    pose.chestTurn.x += 1.5F * Wave(phase + 0.1F);
    pose.headTurn.x -= 1.5F * Wave(phase + 0.2F);
    pose.rightHand.y += 0.02F * Wave(phase - 0.15F);
    return pose;
}

// Shares the yaw between spine and head: 65 degrees become 22.75 and 42.25. The hands are placed
// relative to the spine, so the weapon swings along with the first share.
FigurePose Looking(FigurePose pose, float yaw, float tilt = 0) {
    pose.spineTurn.y += yaw * 0.35F;
    pose.headTurn += Vec3(0, yaw * 0.65F, tilt);
    return pose;
}

// The head turns back the 12 degrees that the chest turns, so the face stays forward. With
// `support` at 1 the left hand is placed on the weapon and `leftHand` has no effect.
FigurePose Ready() {
    return {.chestTurn = {0, 12, 0},
            .headTurn = {0, -12, 0},
            .rightHand = {0.42F, 0.22F, 0.8F},
            .weaponTurn = {14, -62, 0},
            .support = 1};
}

FigurePose PortArms() {
    FigurePose pose = Ready();
    pose.rightHand = {0.45F, 0.05F, 0.85F};
    pose.weaponTurn = {-20, -74, 0};
    return pose;
}

// The spine undoes the 20 degrees of the hips, so the weapon, which has no turn of its own here,
// points straight ahead while the body stands side-on.
FigurePose Aiming() {
    return {.hips = {0, -0.12F, 0},
            .hipsTurn = {0, 20, 0},
            .spineTurn = {0, -20, 0},
            .chestTurn = {4, 44, 0},
            .headTurn = {0, -41, -7},
            .leftFoot = {-0.45F, 0, 0.42F},
            .rightFoot = {0.52F, 0, -0.4F},
            .leftFootTurn = {0, 5, 0},
            .rightFootTurn = {0, 45, 0},
            .rightHand = {0.42F, 0.64F, 0.95F},
            .support = 1};
}

// Offsets rather than a fixed pose, so that `Fire` and `LeanOutFire` can both kick from their own
// stance. The left hand needs no entry, because `support` makes it follow the weapon.
FigurePose Recoiling(FigurePose pose) {
    pose.hips.z -= 0.08F;
    pose.chestTurn += Vec3(-7, 5, 0);
    pose.headTurn += Vec3(2, -5, 0);
    pose.rightHand += Vec3(0, 0.06F, -0.26F);
    pose.weaponTurn.x -= 7;
    return pose;
}

FigurePose Kneeling() {
    FigurePose pose = PortArms();
    pose.hips = {0, -0.78F, -0.1F};
    pose.spineTurn.x = 16;
    pose.headTurn.x = -10;
    pose.leftFoot = {-0.48F, 0, 0.5F};
    // The ankle is raised and the toes pitched down by 60 degrees, so the rear foot rests on its
    // toes.
    pose.rightFoot = {0.44F, 0.2F, -0.5F};
    pose.rightFootTurn = {60, 0, 0};
    pose.rightHand.y += 0.2F;
    pose.weaponTurn = {-32, -66, 0};
    return pose;
}

struct Gait {
    // Half the length of a step: the foot swings from `-stride` to `+stride` along z.
    float stride;
    float lift;
    // Positive lifts the hips as the feet pass each other, negative as the legs are spread.
    float bounce;
    float lean;
    /// How far both feet leave the ground at full stride.
    float flight = 0;
};

// Replaces the height, forward position and pitch of the feet, so of the base stance they keep
// just 85% of their sideways spacing and 40% of their yaw. Everything above the legs is added to
// the base pose instead.
FigurePose Striding(FigurePose pose, float phase, const Gait& gait) {
    // The squared wave peaks twice a cycle, at phases 0.25 and 0.75, when the legs are farthest
    // apart, and is 0 as the feet pass.
    const float airborne = gait.flight * Wave(phase) * Wave(phase);
    const auto step = [&](Vec3& foot, Vec3& turn, float at) {
        // Above 0 while `at` runs from 0.7 to 1.2, about the stretch in which the foot swings
        // forward. For the rest of the cycle the foot stays down and slides back, which looks like
        // walking once the root moves.
        const float raised = std::max(0.0F, Wave(at + 0.3F));
        foot = {foot.x * 0.85F, gait.lift * raised + airborne, gait.stride * Wave(at)};
        // The pitch fades out with the lift, so a grounded foot is flat. A raised foot points its
        // toes down behind the body and up in front of it.
        turn = {raised * gait.lift * (20 - 70 * Wave(at)), turn.y * 0.4F, 0};
    };
    step(pose.leftFoot, pose.leftFootTurn, phase);
    // Half a cycle apart, so one foot is forward while the other is back.
    step(pose.rightFoot, pose.rightFootTurn, phase + 0.5F);
    // The bob runs twice a cycle, once for each step. The hips sink with the stride because spread
    // legs reach less far down: 0.58 lowers them by about 0.08.
    pose.hips.y += gait.bounce * Wave(2 * phase + 0.25F) - gait.stride * 0.14F + airborne * 0.5F;
    // The yaw swings of hips, spine and head, 9, -14 and 5, add up to 0, so the shoulders counter
    // the legs while the face keeps its direction. The head also takes back 70% of the lean.
    pose.hipsTurn += Vec3(0, 9 * Wave(phase), -2.5F * Wave(phase + 0.25F));
    pose.spineTurn += Vec3(gait.lean, -14 * Wave(phase), 0);
    pose.headTurn += Vec3(-gait.lean * 0.7F, 5 * Wave(phase), 0);
    pose.rightHand.y += gait.bounce * 0.5F * Wave(2 * phase);
    return pose;
}

FigurePose Idle(float phase) {
    return Breathing(Ready(), phase);
}

FigurePose LobbyIdle(float phase) {
    FigurePose proud = PortArms();
    proud.leftFoot = {-0.56F, 0, 0.1F};
    proud.rightFoot = {0.56F, 0, -0.05F};
    proud.chestTurn = {-3, 6, 0};
    proud.headTurn = {-2, -6, 0};
    FigurePose left = Looking(proud, -26, 4);
    left.hips.x = -0.08F;
    FigurePose right = Looking(proud, 22, -4);
    right.hips.x = 0.08F;
    right.weaponTurn.x -= 5;
    // Four breaths in 9 s are 2.25 s each, close to the pace of `Idle`. The multiplier has to stay
    // whole or the loop would jump.
    return Breathing(
        Through(phase, {{0.25F, proud}, {0.33F, left}, {0.48F, left}, {0.58F, right}, {0.74F, right}, {0.82F, proud}}),
        phase * 4);
}

FigurePose LookAround(float phase) {
    const FigurePose left = Looking(Ready(), -65);
    const FigurePose right = Looking(Ready(), 65);
    return Breathing(
        Through(phase, {{0, Ready()}, {0.15F, left}, {0.35F, left}, {0.6F, right}, {0.8F, right}, {1, Ready()}}),
        phase * 2);
}

FigurePose Walk(float phase) {
    // With a cycle of 0.8 s, a foot goes back 1.16 units in 0.4 s, about 2.9 units a second.
    // Changing the stride or the length in `MoveOf` changes the root speed at which the feet seem
    // not to slide.
    return Striding(Ready(), phase, {.stride = 0.58F, .lift = 0.3F, .bounce = 0.05F, .lean = 3});
}

// The negative bounce puts the top of the bob where the legs are spread, together with the peak of
// the flight.
constexpr Gait Sprint{.stride = 0.85F, .lift = 0.62F, .bounce = -0.06F, .lean = 16, .flight = 0.3F};

FigurePose Run(float phase) {
    return Striding(PortArms(), phase, Sprint);
}

FigurePose Charge(float phase) {
    const float swing = Wave(phase);
    // The left foot is in front when `swing` is 1, and then the left hand is at z -0.65 and the
    // right at 1.25, so arms and legs swing crosswise.
    return Striding({.leftHand = {-1, 0.4F - 0.45F * swing, 0.3F - 0.95F * swing},
                     .rightHand = {1, 0.4F + 0.45F * swing, 0.3F + 0.95F * swing}},
                    phase, Sprint);
}

FigurePose Aim(float phase) {
    return Breathing(Aiming(), phase);
}

FigurePose Fire(float phase) {
    return Through(phase, {{0, Aiming()}, {0.2F, Recoiling(Aiming())}, {1, Aiming()}});
}

FigurePose Reload(float phase) {
    FigurePose atWeapon = Aiming();
    atWeapon.chestTurn = {4, 20, 0};
    atWeapon.headTurn = {14, -24, 0};
    atWeapon.rightHand = {0.5F, 0.45F, 0.85F};
    atWeapon.weaponTurn = {-32, -32, -15};
    atWeapon.leftHand = {0.15F, 0.35F, 1.25F};
    // Frees the left hand from the barrel, so that it follows `leftHand` to the belt and back.
    atWeapon.support = 0;
    FigurePose atBelt = atWeapon;
    atBelt.leftHand = {-0.8F, -0.15F, 0.55F};
    atBelt.headTurn.y -= 16;
    FigurePose slapped = atWeapon;
    slapped.leftHand.y += 0.28F;
    slapped.rightHand.y += 0.14F;
    slapped.weaponTurn.x -= 8;
    return Through(phase,
                   {{0, atWeapon}, {0.3F, atBelt}, {0.4F, atBelt}, {0.7F, atWeapon}, {0.8F, slapped}, {1, atWeapon}});
}

FigurePose Crouch(float phase) {
    return Breathing(Kneeling(), phase);
}

FigurePose LeanOutFire(float phase) {
    FigurePose leaning = Aiming();
    leaning.hips.x = 0.15F;
    leaning.chestTurn.z = -6;
    leaning.rightHand.x += 0.1F;
    // Ends on the pose that `Crouch` breathes around, so that clip can follow smoothly.
    return Through(phase, {{0, leaning}, {0.15F, Recoiling(leaning)}, {0.6F, leaning}, {1, Kneeling()}});
}

FigurePose Jump(float phase) {
    FigurePose tucked = PortArms();
    tucked.leftFoot = {-0.5F, 0.75F, 0.45F};
    tucked.rightFoot = {0.5F, 0.55F, -0.45F};
    tucked.rightFootTurn.x = 50;
    tucked.rightHand.y += 0.35F;
    FigurePose landed = Ready();
    landed.hips = {0, -0.6F, -0.2F};
    landed.spineTurn.x = 22;
    // The feet are down again at 0.75, which is 0.525 s into the 0.7 s clip. A jump's air time has
    // to match this, as the clip doesn't move the root.
    return Through(phase,
                   {{0, Ready()}, {0.2F, tucked}, {0.55F, tucked}, {0.75F, Ready()}, {0.86F, landed}, {1, Ready()}});
}

FigurePose Sit(float phase) {
    // One hand rises by up to 0.1 as the other sinks, and the head turns up to 6 degrees with
    // them.
    const float steer = 0.1F * Wave(phase);
    return {.hips = {0, -0.68F, 0},
            .headTurn = {0, 60 * steer, 0},
            .leftFoot = {-0.42F, 0, 0.8F},
            .rightFoot = {0.42F, 0, 0.8F},
            .leftHand = {-0.5F, 0.6F + steer, 1.2F},
            .rightHand = {0.5F, 0.6F - steer, 1.2F},
            .weaponTurn = {-70, 0, 0}};
}

FigurePose Struck(FigurePose pose) {
    pose.hips += Vec3(0, -0.1F, -0.25F);
    pose.spineTurn.x -= 18;
    pose.headTurn.x -= 16;
    return pose;
}

FigurePose Hit(float phase) {
    return Through(phase, {{0, Ready()}, {0.25F, Struck(Ready())}, {1, Ready()}});
}

FigurePose Fall(float phase) {
    const FigurePose reeling = Struck({.leftHand = {-1.7F, 1.3F, 0.8F}, .rightHand = {1.7F, 1.1F, 0.8F}});
    const FigurePose lying{.hips = {0, -1.12F, -1.3F},
                           .hipsTurn = {-86, 0, 0},
                           .headTurn = {10, 25, 0},
                           .leftFoot = {-0.7F, 0, -0.1F},
                           .rightFoot = {0.6F, 0, -0.3F},
                           .leftFootTurn = {-70, -25, 0},
                           .rightFootTurn = {-60, 25, 0},
                           .leftHand = {-2.1F, 1.3F, -0.3F},
                           .rightHand = {2.1F, 0.6F, -0.3F},
                           .weaponTurn = {0, 90, 0}};
    // The phase at which the back hits the ground; both halves of the move give `lying` there, so
    // they join without a jump.
    constexpr float Impact = 0.7F;
    if (phase < Impact) {
        const float toppled = phase / Impact;
        // The cube makes the topple speed up like a fall: halfway to the impact the body is just
        // an eighth of the way down. `Through` keeps holding `reeling` after 0.2.
        return Mix(Through(phase, {{0, {}}, {0.2F, reeling}}), lying, toppled * toppled * toppled);
    }
    FigurePose bounced = lying;
    bounced.hips.y += 0.15F;
    bounced.leftFoot.y = 0.8F;
    bounced.rightFoot.y = 0.6F;
    return Through(phase, {{Impact, lying}, {0.82F, bounced}, {1, lying}});
}

FigurePose Cheer(float phase) {
    const float hop = std::max(0.0F, Wave(phase));
    const float pump = 0.25F * Wave(phase);
    // The hips rise by up to 0.4 but the feet by 0.5, so the knees bend in the air. The smaller
    // factor on the way down makes the squat shallower than the hop.
    return {.hips = {0, 0.4F * Wave(phase) * (hop > 0 ? 1.0F : 0.6F) - 0.03F, 0},
            .headTurn = {-8 - 6 * hop, 0, 0},
            .leftFoot = {-0.5F, 0.5F * hop, 0},
            .rightFoot = {0.5F, 0.5F * hop, 0},
            .leftHand = {-1.55F, 1.7F + pump, 0.35F},
            .rightHand = {1.6F, 1.7F + pump, 0.35F},
            .weaponTurn = {-72, 60, 0}};
}

FigurePose Hulking() {
    return {.hips = {0, -0.14F, 0},
            .spineTurn = {9, 0, 0},
            .headTurn = {-9, 0, 0},
            .leftFoot = {-0.62F, 0, 0},
            .rightFoot = {0.62F, 0, 0},
            .leftHand = {-1.35F, -0.35F, 0.4F},
            .rightHand = {1.35F, -0.35F, 0.4F}};
}

FigurePose GiantIdle(float phase) {
    FigurePose roaring = Hulking();
    roaring.spineTurn.x = -6;
    roaring.leftHand = {-1.7F, 1.6F, 0.4F};
    roaring.rightHand = {1.7F, 1.6F, 0.4F};
    // The roar is held from 0.67 to 0.85, about 4 to 5.1 s into the 6 s loop.
    return Breathing(Through(phase, {{0.55F, Hulking()}, {0.67F, roaring}, {0.85F, roaring}, {1, Hulking()}}),
                     phase * 3);
}

FigurePose GiantWalk(float phase) {
    FigurePose pose = Hulking();
    pose.leftHand.z -= 0.5F * Wave(phase);
    pose.rightHand.z += 0.5F * Wave(phase);
    pose.chestTurn.z = 5 * Wave(phase + 0.25F);
    return Striding(pose, phase, {.stride = 0.55F, .lift = 0.35F, .bounce = 0.07F, .lean = 3});
}

struct Move {
    FigurePose (*pose)(float phase);
    float length;
    bool loops;
};

// There is no `default`, so a compiler can warn about a clip that is not listed. `Idle` leaves the
// switch and shares the final return.
Move MoveOf(FigureClip clip) {
    switch (clip) {
    case FigureClip::Idle:
        break;
    case FigureClip::LobbyIdle:
        return {LobbyIdle, 9, true};
    case FigureClip::LookAround:
        return {LookAround, 3.6F, true};
    case FigureClip::Walk:
        return {Walk, 0.8F, true};
    case FigureClip::Run:
        return {Run, 0.5F, true};
    case FigureClip::Charge:
        return {Charge, 0.5F, true};
    case FigureClip::Aim:
        return {Aim, 2.4F, true};
    case FigureClip::Fire:
        return {Fire, 0.3F, false};
    case FigureClip::Reload:
        return {Reload, 1.2F, false};
    case FigureClip::Crouch:
        return {Crouch, 1.8F, true};
    case FigureClip::LeanOutFire:
        return {LeanOutFire, 0.45F, false};
    case FigureClip::Jump:
        return {Jump, 0.7F, false};
    case FigureClip::Sit:
        return {Sit, 2.6F, true};
    case FigureClip::Hit:
        return {Hit, 0.35F, false};
    case FigureClip::Fall:
        return {Fall, 1.2F, false};
    case FigureClip::Cheer:
        return {Cheer, 0.6F, true};
    case FigureClip::GiantIdle:
        return {GiantIdle, 6, true};
    case FigureClip::GiantWalk:
        return {GiantWalk, 1.5F, true};
    }
    return {Idle, 2.2F, true};
}

/// Keys the joints from `first` to `last` densely, so that the fists stay on the weapon between keys.
SharedClip Bake(const Move& move, FigureJoint first, FigureJoint last) {
    auto clip = std::make_shared<AnimationClip>(AnimationClip{.length = move.length, .loops = move.loops});
    // Rounds up so that keys are never farther apart than asked: 0.45 s gives 13.5, so 14 steps
    // and 15 keys. The length must be above 0, as the phase is divided by the steps.
    const int steps = static_cast<int>(std::ceil(move.length * KeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / static_cast<float>(steps);
        const FigurePose pose = move.pose(phase);
        const Skeleton::PerJoint<Quat> turns = SolvePose(pose);
        for (const FigureJoint joint : Skeleton::Joints) {
            // Compares by the order of the enum, so reordering `FigureJoint` changes which joints
            // a range covers.
            if (joint < first || joint > last) {
                continue;
            }
            const Skeleton::Bone& bone = Skeleton::BoneOf(joint);
            // Tracks go by bone name, the same name that `BuildUndressedFigure` gives the joint's
            // object.
            JointTrack& track = clip->Track(bone.name);
            track.rotations.push_back({phase * move.length, turns[joint]});
            // Other joints get no position keys and keep the offsets they were built with, so one
            // clip suits both broad and narrow bodies.
            if (joint == FigureJoint::Hips) {
                track.positions.push_back({phase * move.length, bone.offset + pose.hips});
            }
        }
    }
    return clip;
}

// The key holds the family and the clip's number but not the range, so each range needs a family
// of its own. `Walk` is "figure/3" as a whole and "figure/upper/3" for the upper body.
SharedClip CachedClip(const std::string& family, FigureClip clip, FigureJoint first, FigureJoint last) {
    return Cached(family + std::to_string(static_cast<int>(clip)), [&] { return Bake(MoveOf(clip), first, last); });
}

} // namespace

SharedClip ClipOf(FigureClip clip) {
    return CachedClip("figure/", clip, FigureJoint::Hips, FigureJoint::RightFoot);
}

SharedClip UpperBodyClipOf(FigureClip clip) {
    // Leaves out hips, spine and legs. The arms are solved relative to the spine, so the weapon
    // follows whatever turn the spine has from elsewhere.
    return CachedClip("figure/upper/", clip, FigureJoint::Chest, FigureJoint::Grip);
}

FigurePose PoseOf(FigureClip clip, float phase) {
    return MoveOf(clip).pose(phase);
}

} // namespace bw
