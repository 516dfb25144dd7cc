#pragma once

#include "content/art/figure/EnemyStyles.h"
#include "content/art/figure/FigureClips.h"
#include "engine/animation/Animator.h"

/// The jointed toy soldier that every person in the game is made of: about 5 tall, feet at its root, facing +z.
///
///     FigureRig& rig = BuildEnemyFigure(root, EnemyKind::Rifleman);
///     rig.animator->AddState(FigureState("idle", FigureClip::Crouch));    // replaces the usual "idle"
///     rig.animator->AddState(FigureState("IdleTrigger", FigureClip::Crouch));
///     rig.animator->AddState(FigureState("FireTrigger", FigureClip::Fire, "aim"));
///     for (Rigidbody* body : AddRagdoll(rig)) { ... }                     // see Ragdoll.h
///     enemy.bulletSpawnPoint = rig.muzzle;
namespace bw {

class MeshRenderer;

/// On a figure's root, beside its animator: the way to its joints and parts.
class FigureRig : public Component {
public:
    Person person;
    Ref<Animator> animator;
    Skeleton::PerJoint<Ref<Transform>> joints;
    /// The rigid piece on each joint but `Spine` and `Grip`. Each is on a child object of its own, so it can be
    /// hidden, or copied to fall off, without the limbs below it.
    Skeleton::PerJoint<Ref<MeshRenderer>> parts;
    /// An empty holder in the right fist. A weapon goes under it with its grip at the origin and its barrel along +z.
    Ref<Transform> rightHand;
    /// The end of an enemy's rifle; empty for other figures.
    Ref<Transform> muzzle;

    void Dress(OutfitSlot slot, const Outfit& outfit);
};

/// Makes `root` a figure with empty hands and an animator without states.
FigureRig& BuildFigure(SceneObject& root, const FigureStyle& style);
/// The same with no meshes until it is dressed.
FigureRig& BuildUndressedFigure(SceneObject& root, const Person& person);

/// A red figure with these states, each entered by the trigger of its name:
/// - most kinds carry a rifle and have "idle" (the first), "look_around", "walk", "run", "aim", "fire" (then "aim"),
///   "jump" (then "idle") and "sit";
/// - a `Raider` has empty hands and only "run";
/// - a `Giant` has "idle" (the first), "walk" and "DeathTrigger".
FigureRig& BuildEnemyFigure(SceneObject& root, EnemyKind kind);

/// A state that is entered by the trigger `name`, with a fade that suits the clip.
AnimatorState FigureState(std::string name, FigureClip clip, std::string next = {});

} // namespace bw
