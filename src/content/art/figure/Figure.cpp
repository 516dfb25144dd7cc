/*
 * Assembles a figure as a tree of scene objects, one for each joint, nested as the skeleton nests
 * its bones, with meshes on child objects of their own. Joints and an animator come first, then
 * `Dress` fills the meshes slot by slot, then an enemy gets its states and perhaps a rifle. The
 * rig keeps the `Person`, so `Dress` can run again later with another outfit and still fit the
 * same body. `Rebind` follows once the last state and child object are in place.
 */
#include "content/art/figure/Figure.h"

#include "content/art/Models.h"
#include "content/art/figure/FigureParts.h"

namespace bw {
namespace {

// Shared by the painted barrel and the "Muzzle" object, so both move together when it changes.
constexpr Vec3 RifleMuzzle{0, 0.35F, 2.3F};

void PaintRifle(MeshBuilder& m) {
    using namespace Palette;
    m.Sides(8).Metal(Gunmetal, 0.4F).Box({0, 0.33F, 0.35F}, {0.28F, 0.36F, 1.2F}, 0.05F);
    m.Tube({0, RifleMuzzle.y, 0.9F}, RifleMuzzle, 0.08F).Disc(RifleMuzzle - Vec3(0, 0, 0.12F), Axis::Z, 0.13F, 0.26F);
    m.Paint(Charcoal).Beam({0, 0.2F, 0.48F}, {0, -0.3F, 0.6F}, {0.18F, 0.28F});
    m.Paint(Wood).Box({0, 0.3F, 1.3F}, {0.3F, 0.32F, 0.75F}, 0.07F).Box({}, {0.2F, 0.45F, 0.24F});
    m.Extrude({}, Axis::X, {{-0.2F, 0.45F}, {-0.85F, 0.42F}, {-0.85F, -0.05F}, {-0.2F, 0.2F}}, 0.22F);
}

void ArmWithRifle(FigureRig& rig) {
    rig.muzzle = AddModel(rig.rightHand->object, "figure/rifle", PaintRifle).AddChild("Muzzle", RifleMuzzle).transform;
    Animator& animator = *rig.animator;
    animator.AddState(FigureState("idle", FigureClip::Idle));
    animator.AddState(FigureState("look_around", FigureClip::LookAround));
    animator.AddState(FigureState("walk", FigureClip::Walk));
    animator.AddState(FigureState("run", FigureClip::Run));
    animator.AddState(FigureState("aim", FigureClip::Aim));
    // `Fire` begins and ends in the aiming pose, so passing on to "aim" shows no jump.
    animator.AddState(FigureState("fire", FigureClip::Fire, "aim"));
    animator.AddState(FigureState("jump", FigureClip::Jump, "idle"));
    animator.AddState(FigureState("sit", FigureClip::Sit));
}

} // namespace

void FigureRig::Dress(OutfitSlot slot, const Outfit& outfit) {
    for (const FigureJoint joint : Skeleton::Joints) {
        // A joint without a slot compares unequal to each slot, so the empty `parts` of `Spine`
        // and `Grip` are never dereferenced.
        if (SlotOf(joint) == slot) {
            parts[joint]->mesh = FigurePartMesh(person, outfit, joint);
        }
    }
}

FigureRig& BuildUndressedFigure(SceneObject& root, const Person& person) {
    auto& rig = root.Add<FigureRig>();
    rig.person = person;
    for (const FigureJoint joint : Skeleton::Joints) {
        const Skeleton::Bone& bone = Skeleton::BoneOf(joint);
        // Relies on `Skeleton::Joints` listing a parent before its children; otherwise the
        // parent's entry would still be empty here.
        SceneObject& parent = bone.parent ? rig.joints[*bone.parent]->object : root;
        SceneObject& object = parent.AddChild(bone.name, JointOffset(person, joint));
        rig.joints[joint] = object.transform;
        if (SlotOf(joint)) {
            rig.parts[joint] = object.AddChild("Part").Add<MeshRenderer>();
        }
    }
    rig.rightHand = rig.joints[FigureJoint::Grip]->object.AddChild("RightHand").transform;
    rig.animator = root.Add<Animator>();
    return rig;
}

FigureRig& BuildFigure(SceneObject& root, const FigureStyle& style) {
    FigureRig& rig = BuildUndressedFigure(root, style.person);
    for (const OutfitSlot slot : {OutfitSlot::Head, OutfitSlot::Body, OutfitSlot::Legs}) {
        rig.Dress(slot, style.outfit);
    }
    return rig;
}

FigureRig& BuildEnemyFigure(SceneObject& root, EnemyKind kind) {
    FigureRig& rig = BuildFigure(root, EnemyStyle(kind));
    if (kind == EnemyKind::Giant) {
        rig.animator->AddState(FigureState("idle", FigureClip::GiantIdle));
        rig.animator->AddState(FigureState("walk", FigureClip::GiantWalk));
        rig.animator->AddState(FigureState("DeathTrigger", FigureClip::Fall));
    } else if (kind == EnemyKind::Raider) {
        rig.animator->AddState(FigureState("run", FigureClip::Charge));
    } else {
        ArmWithRifle(rig);
    }
    rig.animator->Rebind();
    return rig;
}

AnimatorState FigureState(std::string name, FigureClip clip, std::string next) {
    constexpr float SuddenFade = 0.06F;
    constexpr float CalmFade = 0.2F;
    // `Fire` is at full recoil at phase 0.2 of 0.3 s, just 0.06 s in, so the calm fade would still
    // be blending when the kick is over.
    const bool isSudden = clip == FigureClip::Fire || clip == FigureClip::LeanOutFire || clip == FigureClip::Hit;
    return {.name = std::move(name),
            .clip = ClipOf(clip),
            .next = std::move(next),
            .fade = isSudden ? SuddenFade : CalmFade};
}

} // namespace bw
