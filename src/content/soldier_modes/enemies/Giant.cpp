/*
 * Builds the giant: an enemy figure with a club, optional shield and greaves, and a body that
 * comes apart where it is shot. Colliders and held things are added first, then MakeSeverable
 * turns them into GiantParts, and only then can the parts be looked up by joint and given their
 * rules. Connected parts form limbs, which are lost together. The health component is shared by
 * the body edit and the giant's animation.
 */
#include "content/soldier_modes/enemies/Giant.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/figure/Figure.h"
#include "content/art/figure/Ragdoll.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "soldier_modes/giant_killer/GiantBodyEdit.h"
#include "soldier_modes/giant_killer/GiantEnemyController.h"
#include "soldier_modes/giant_killer/GiantPart.h"

namespace bw {
namespace {

using namespace Palette;
using enum FigureJoint;

constexpr float ShieldRadius = 1.15F;
/// In the spine's space: the middle of the shield, and the fist behind it.
constexpr Vec3 ShieldCenter{-0.15F, 1.75F, 1.45F};
constexpr Vec3 ShieldHand{-0.6F, 1.5F, 1.05F};
constexpr Color SeveredTint = Color::Hex(0xFFE2D6);

void PaintClub(MeshBuilder& m) {
    m.Flat().Sides(7).Paint(Wood).Capsule({0, 0, -0.5F}, {0, 0, 2}, 0.13F, 0.42F);
    m.Metal(Gunmetal).Disc({0, 0, 1.75F}, Axis::Z, 0.45F, 0.25F);
    m.Metal(Silver).Sides(4).Around(5, Axis::Z, [&] { m.Cone({0, 0.4F, 1.75F}, 0.12F, 0.3F); });
}

void PaintShield(MeshBuilder& m) {
    m.Sides(14).Paint(Plank).Disc({}, Axis::Z, ShieldRadius - 0.05F, 0.18F);
    // Two quarter-like patches on opposite sides. At 0.22 they are thicker than the 0.18 of the
    // planks, so the paint shows above the wood.
    m.Paint(Maroon).Around(2, Axis::Z, [&] {
        m.Extrude({}, Axis::Z, {{0, 0}, {1.05F, 0}, {0.75F, 0.75F}, {0, 1.05F}}, 0.22F);
    });
    m.Metal(Gunmetal).Torus({}, Axis::Z, ShieldRadius - 0.08F, 0.11F);
    m.Metal(Steel).Ellipsoid({0, 0, 0.08F}, {0.3F, 0.3F, 0.24F});
}

void PaintBreastplate(MeshBuilder& m) {
    m.Sides(12).Metal(Steel).Ellipsoid({0, 0.62F, 0.5F}, {0.85F, 0.6F, 0.56F});
    m.Metal(Brass).Sides(4).Disc({0, 0.66F, 1.04F}, Axis::Z, 0.22F, 0.1F);
}

void PaintGreave(MeshBuilder& m) {
    m.Metal(Steel).Tube({0, -0.02F, 0}, {0, -0.6F, 0}, 0.42F, 0.37F);
}

/// Something held, with a collider of its own: it becomes one more part.
SceneObject& AddHeld(Transform& joint, std::string_view key, const ModelRecipe& recipe) {
    SceneObject& held = joint.object.AddChild("Held");
    // The collider takes the same mesh that is drawn. It sits on the holder while the renderer
    // sits on the child, where MakeSeverable finds it by searching the part's children.
    held.Add<MeshCollider>(*AddMesh(held.AddChild("Part"), key, recipe).mesh);
    return held;
}

// Holds the left arm in a fixed guard pose on animator layer 1 and attaches the shield to the
// forearm. The pose is solved from the position of the fist alone, and just the chest and the two
// arm joints take their turns from it, so the legs and the right arm keep their own animation.
SceneObject& RaiseShield(FigureRig& rig) {
    const Skeleton::PerJoint<Quat> turns = SolvePose({.leftHand = ShieldHand});
    AnimationClip guard{.length = 1, .loops = true};
    for (const FigureJoint joint : {Chest, LeftArm, LeftForearm}) {
        // A single key at time 0 makes the looping clip a constant pose.
        guard.Track(Skeleton::BoneOf(joint).name).rotations = {{0, turns[joint]}};
        // The joints are also turned at once, because the shield is placed below in relation to
        // the spine and must be fixed to a forearm that is already raised. Without this it would
        // be attached to the unposed arm and swing out of place when the guard state took over.
        rig.joints[joint]->SetLocalRotation(turns[joint]);
    }
    rig.animator->AddState({.name = "guard", .clip = std::make_shared<const AnimationClip>(guard), .layer = 1});
    rig.animator->SetLayerWeight(1, 1);

    SceneObject& shield = AddHeld(*rig.joints[LeftForearm], "giant/shield", PaintShield);
    // Position and rotation come from the spine, but the parent is the forearm: the shield starts
    // squarely in front of the body and then follows the arm.
    shield.transform.SetPosition(rig.joints[Spine]->TransformPoint(ShieldCenter));
    shield.transform.SetRotation(rig.joints[Spine]->Rotation());
    return shield;
}

GiantPart& PartOn(const FigureRig& rig, FigureJoint joint) {
    return rig.joints[joint]->object.Require<GiantPart>();
}

/// `limb` runs from the body outwards. A hit takes the whole of it off, so the pieces are large and easy to see.
void Connect(const std::vector<GiantPart*>& limb) {
    // Each part lists the others but not itself. For an arm with a shield, the upper arm gets the
    // forearm and the shield, and the shield gets the upper arm and the forearm, so the limb is
    // linked whichever piece is hit.
    for (GiantPart* part : limb) {
        std::ranges::copy_if(limb, std::back_inserter(part->connectedParts),
                             [part](const GiantPart* other) { return other != part; });
    }
}

// `held` may be null, for an arm without a shield; otherwise it must already carry a GiantPart.
void ConnectArm(const FigureRig& rig, FigureJoint arm, FigureJoint forearm, const SceneObject* held) {
    std::vector<GiantPart*> limb{&PartOn(rig, arm), &PartOn(rig, forearm)};
    if (held) {
        limb.push_back(&held->Require<GiantPart>());
    }
    Connect(limb);
}

// Greaves make the whole leg inactive, the foot included, although steel is drawn on the thigh and
// shin alone.
void ConnectLeg(const FigureRig& rig, const std::vector<FigureJoint>& joints, bool isArmoured) {
    std::vector<GiantPart*> limb;
    for (const FigureJoint joint : joints) {
        GiantPart& part = *limb.emplace_back(&PartOn(rig, joint));
        part.dieOnShot = true;
        part.deactive = isArmoured;
    }
    Connect(limb);
}

// Must run after the limb, foot, club and shield colliders are in place, and before PartOn is
// used, since that requires a GiantPart on the joint. The three calls on the edit fill the list of
// parts that the loop then goes through.
void MakeSeverable(SceneObject& root, EnemyHealth& health) {
    auto& edit = root.Add<GiantBodyEdit>();
    edit.hitMaterial = Material::Lit(SeveredTint);
    edit.enemyHealth = health;
    edit.GetReferences();
    edit.AddParts();
    edit.SetParts();
    for (const Ref<GiantPart>& part : edit.giantParts) {
        // A joint's own piece comes before the joints below it.
        part->skinnedMeshRenderer = part->object.GetInChildren<MeshRenderer>();
        part->object.SetLayer(Layers::RagdollPart);
    }
}

} // namespace

GiantEnemyController& BuildGiant(SceneObject& root, const GiantGear& gear) {
    FigureRig& rig = BuildEnemyFigure(root, EnemyKind::Giant);
    AddLimbColliders(rig);
    // The feet get boxes fitted to their own meshes, so that they too become parts; ConnectLeg
    // looks them up and needs one on each.
    for (const FigureJoint foot : {LeftFoot, RightFoot}) {
        rig.joints[foot]->object.Add<BoxCollider>(rig.parts[foot]->LocalBounds());
    }
    AddModel(rig.parts[Chest]->object, "giant/breastplate", PaintBreastplate);
    if (gear.hasGreaves) {
        for (const FigureJoint joint : {LeftThigh, LeftShin, RightThigh, RightShin}) {
            AddModel(rig.parts[joint]->object, "giant/greave", PaintGreave);
        }
    }
    const SceneObject& club = AddHeld(*rig.rightHand, "giant/club", PaintClub);
    const SceneObject* shield = gear.hasShield ? &RaiseShield(rig) : nullptr;

    auto& health = root.Add<EnemyHealth>();
    MakeSeverable(root, health);
    PartOn(rig, Head).dieOnShot = true;
    // The chest and hips are inactive, so the trunk cannot be shot away. The arms are not marked
    // to kill, unlike the head and legs.
    PartOn(rig, Chest).deactive = PartOn(rig, Hips).deactive = true;
    ConnectArm(rig, LeftArm, LeftForearm, shield);
    ConnectArm(rig, RightArm, RightForearm, &club);
    ConnectLeg(rig, {LeftThigh, LeftShin, LeftFoot}, gear.hasGreaves);
    ConnectLeg(rig, {RightThigh, RightShin, RightFoot}, gear.hasGreaves);

    root.Add<EnemyTypeHolder>(ModEnemyType::Giant);
    auto& giant = root.Add<GiantEnemyController>();
    root.Add<GiantAnimation>().enemyHealth = health;
    return giant;
}

} // namespace bw
