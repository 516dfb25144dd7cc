#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class ParticleSystem;
class SoldierBullet;

/// The scene object of an item that is worn or previewed.
class SoldierItem : public Component {};

/// Shows nothing itself: its object's name tells the soldier's model which of its own children to switch on.
class SoldierGear : public SoldierItem {};

/// The weapon in a soldier's hand, barrel along +z. Its object's child 0 is the muzzle and child 1 the barrels.
class SoldierWeapon : public SoldierItem {
public:
    /// What the soldier's mission fires.
    Template<bw::SoldierBullet> SoldierBullet;
    Ref<ParticleSystem> MuzzleParticle;
};

/// Marks a child of a model's gear root that changing gear must leave alone.
class SoldierItemDoNothing : public Component {};

} // namespace bw
